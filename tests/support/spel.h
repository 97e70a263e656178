#pragma once

#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/text.h"
#include "support/game.h"

#include <string>

// A fresh game whose shared state is as at the start of the program.
class SpelTest : public GameTest {
protected:
    void SetUp() override {
        MOD0709 = {};
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        MOD0709 = {};
    }

    // The start screen, a new name typed into it and Enter, as a child does.
    void nieuweSpeler(const QString& naam) {
        platform::form<frmOPSTART>();
        type(naam);
        enter();
    }
    // The menu of worksheet button knop (0 to 9), from the start screen unless it is open
    // already, with its welcome tune heard.
    void naarMenu(int knop) {
        if (!game().loaded<frmSTART0709>())
            click(platform::form<frmOPSTART>().cmdSTART[knop]);
        platform::form<frmSTART0709>().Timer1.fire();
    }
    // The whole results file after worksheet blad (1 to 10) was completed once, in the first
    // variant, with these counts, today.
    std::string completed(int blad, const QByteArray& points, const QByteArray& judged) const {
        QByteArray file;
        for (int n = 1; n <= 12; ++n) {
            QByteArray r(140, ' ');
            if (n <= 10)
                r.replace(0, 6, "bl. " + QByteArray(" 2 5 7 9151922262931").mid(2 * (n - 1), 2));
            if (n == blad) {
                r.replace(10, 5, platform::toCp1252(platform::FormatDate(services_.today)));
                r.replace(20, 3, points);
                r.replace(30, 3, judged);
            }
            file += r;
        }
        return file.toStdString();
    }
    // Line n (1 to 12) of the results file of Anna, the player of the exercise tests.
    QByteArray resultLine(int n) const { return fileBytes("Anna.dat").mid((n - 1) * 140, 140); }
    // The count a column of the points board shows: 0 points, 1 answers judged.
    static QString shown(frmSCOREBORD& bord, int column) {
        const platform::Label& top = bord.lblPUNTEN[2 * column];
        return (top.Top() == 330 ? top : bord.lblPUNTEN[2 * column + 1]).Caption();
    }
    // The menu's variant button soort; the sounds heard from then on are the exercise's.
    void kiesVariant(int soort) {
        services_.sounds.clear();
        click(platform::form<frmSTART0709>().cmdSOORT[soort]);
        settle();
    }
};
