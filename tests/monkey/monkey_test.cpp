#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmRESULTATEN.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "navigation/oefenvenster.h"
#include "number_exercises/frmOPGAVE0302.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "number_exercises/hoofdrekenen.h"
#include "number_exercises/leesenreken.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/text.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE0602.h"
#include "word_exercises/frmOPGAVE0801.h"
#include "word_exercises/frmOPGAVE1002.h"
#include "word_exercises/frmOPGAVE2102.h"
#include "word_exercises/frmOPGAVE3101.h"
#include "word_exercises/wegwijzers.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// The events a restless child makes in each window and run: ZS_MONKEY_EVENTS for a long run.
int eventCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZS_MONKEY_EVENTS", &ok);
    return ok && n > 0 ? n : 250;
}

struct Venster {
    const char* naam;
    int blad; // worksheet in button order, 1 to 10
    int soort;
    int antwoorden; // the points of a completed exercise
};

const Venster vensters[] = {
    {"blad2", 1, 0, 36},         {"blad2_anders", 1, 1, 36},   {"blad5", 2, 0, 20},
    {"blad5_anders", 2, 1, 20},  {"blad5_extra", 2, 2, 20},    {"blad7", 3, 0, 15},
    {"blad9", 4, 0, 8},          {"blad15", 5, 0, 16},         {"blad19", 6, 0, 10},
    {"blad19_anders", 6, 1, 10}, {"blad22", 7, 0, 55},         {"blad22_anders", 7, 1, 49},
    {"blad26", 8, 0, 19},        {"blad26_anders", 8, 1, 19},  {"blad29", 9, 0, 101},
    {"blad31", 10, 0, 18},       {"blad31_anders", 10, 1, 18}, {"blad31_extra", 10, 2, 18},
};

struct Run {
    Venster venster;
    bool antwoorden; // the window's right answers are mixed into the noise
    std::uint32_t seed;
};

void PrintTo(const Run& r, std::ostream* out) {
    *out << r.venster.naam << (r.antwoorden ? " with answers" : " noise") << " seed " << r.seed;
}

std::vector<Run> runs() {
    std::vector<Run> all;
    std::uint32_t seed = 1;
    for (const Venster& v : vensters)
        for (bool antwoorden : {false, true})
            all.push_back({v, antwoorden, seed++});
    return all;
}

// A restless child: clicks and double-clicks anywhere, letters, digits and stray keys.
class RestlessChild : public SpelTest {
protected:
    explicit RestlessChild(std::uint32_t seed) : random_(seed) {}

    Oefenvenster* venster() { return dynamic_cast<Oefenvenster*>(game().top()); }

    int number(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QWindow* window() {
        QApplication::setActiveWindow(&game().window());
        return game().window().windowHandle();
    }

    // A point anywhere on the window, or in the middle of one of its controls.
    QPoint somewhere() {
        QWidget& w = game().window();
        QList<QWidget*> children = game().top()->page().findChildren<QWidget*>();
        children.removeIf([](QWidget* c) { return !c->isVisible(); });
        if (number(2) == 0 && !children.empty()) {
            QWidget* c = children[number(int(children.size()))];
            return c->mapTo(&w, c->rect().center());
        }
        return {number(std::max(1, w.width())), number(std::max(1, w.height()))};
    }

    // Whether the mouse at point at lands on "Klaar".
    bool onKlaar(QPoint at) {
        Oefenvenster* v = venster();
        if (!v)
            return false;
        QWidget* hit = game().window().childAt(at);
        return hit && (hit == &v->cmdEINDE.widget() || v->cmdEINDE.widget().isAncestorOf(hit));
    }

    void mouse(bool dubbel) {
        const QPoint at = somewhere();
        klaarGeklikt_ = klaarGeklikt_ || onKlaar(at);
        if (dubbel)
            QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void key() {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                       Qt::Key_Enter,     Qt::Key_Tab,    Qt::Key_Left,
                                       Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
                                       Qt::Key_Escape,    Qt::Key_Space,  Qt::Key_Home};
        if (number(8) == 0) {
            QTest::keyClick(window(), Qt::Key_Tab, Qt::ShiftModifier);
            return;
        }
        QTest::keyClick(window(), keys[number(int(std::size(keys)))]);
    }

    void letter() {
        static const QString letters = "aeinrstAZ0123456789 .,?ëéşŁ-";
        type(letters.mid(number(int(letters.size())), 1));
    }

    void noise() {
        const int kind = number(100);
        laatsteWasToets_ = kind >= 40;
        if (kind < 30)
            mouse(false);
        else if (kind < 40)
            mouse(true);
        else if (kind < 70)
            letter();
        else if (kind < 98)
            key();
        else
            QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    }

    std::mt19937 random_;
    bool laatsteWasToets_ = false;
    bool klaarGeklikt_ = false;
};

// Plays one window like a restless child and checks after every event what protects the
// child's work.
class MonkeyTest : public RestlessChild, public ::testing::WithParamInterface<Run> {
protected:
    MonkeyTest() : RestlessChild(GetParam().seed) {}
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        nieuweSpeler("Anna");
        QGuiApplication::clipboard()->setText(QString(300, u'7') + "xyz");
    }
    void TearDown() override {
        services_.duringWait = nullptr;
        SpelTest::TearDown();
    }

    void openen() {
        const Venster& v = GetParam().venster;
        services_.duringWait = nullptr;
        naarMenu(v.blad - 1);
        kiesVariant(v.soort);
        ASSERT_NE(venster(), nullptr);
        services_.duringWait = [this] { typeDuringWait(); };
        services_.log.clear();
        opening_ = venster();
        bestand_ = fileBytes("Anna.dat");
        opgeslagen_ = 0;
        laatsteOp_ = 0;
        klaarGeklikt_ = false;
    }

    // Back to the menu of the window after it was left: the second press of a double-click on
    // "Klaar" may have pressed what lay beneath it. False when the child cannot go back.
    bool terug() {
        const int blad = GetParam().venster.blad;
        for (int stap = 0; stap < 6 && !game().ended() && game().top(); ++stap) {
            Form* top = game().top();
            auto* menu = dynamic_cast<frmSTART0709*>(top);
            if (menu && MOD0709.blad == blad)
                return true;
            if (auto* v = dynamic_cast<Oefenvenster*>(top))
                click(v->cmdEINDE);
            else if (auto* r = dynamic_cast<frmRESULTATEN*>(top))
                click(r->cmdTERUG);
            else if (auto* s = dynamic_cast<frmOPSTART*>(top); s && s->cmdSTART[blad - 1].Visible())
                click(s->cmdSTART[blad - 1]);
            else if (menu)
                click(menu->cmdSOORT[3]);
            else
                return false;
            settle();
        }
        return false;
    }

    // Typing and clicking while a sound or a pause holds the game: it waits in the queue and is
    // handled afterwards. It clicks no "Klaar" itself; a blank that waits may still press it once
    // the exercise is completed.
    void typeDuringWait() {
        if (inWait_ || venster() != opening_ || wachtRuis_ <= 0)
            return;
        inWait_ = true;
        game().modal([this] {
            for (int i = std::min(number(3), wachtRuis_); i > 0; --i, --wachtRuis_) {
                if (number(3) > 0) {
                    letter();
                    continue;
                }
                const QPoint at = somewhere();
                if (!onKlaar(at))
                    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
            }
        });
        inWait_ = false;
    }

    // Clears the box and types text into it, as a child who knows the answer.
    void typeInto(const TextBox& box, const QString& text, bool enter = true) {
        click(box);
        for (qsizetype i = box.Text().size(); i > 0; --i) {
            press(Qt::Key_End);
            press(Qt::Key_Backspace);
        }
        type(text);
        if (enter)
            this->enter();
    }

    // One right answer of the window, taken from its own data.
    void rightAnswer() {
        Oefenvenster* v = venster();
        if (!v || v != opening_ || v->afgerond())
            return;
        const int h = int(MOD0709.huidig);
        const auto key = [](int i) { return MOD0709.sleutel[std::size_t(i)].trimmed(); };
        if (auto* w = dynamic_cast<frmOPGAVE0302*>(v)) {
            const int vak = int(MOD0709.huidigvak);
            if (vak == 32) {
                typeInto(w->txtGEMEEN, MOD0709.soort == 1 ? "20" : "12");
            } else if (MOD0709.klikfase == -1) {
                const QStringList gemeen = MOD0709.soort == 1 ? QStringList{"1", "2", "5", "10"}
                                                              : QStringList{"1", "2", "3", "6"};
                for (auto& b : w->txtANTWOORD)
                    if (gemeen.contains(b->Text()) && b->BackColor() != 0x0000FF00) {
                        click(*b);
                        return;
                    }
            } else if (vak <= 30) {
                const int kolom = vak < 6 ? 0 : vak < 14 ? 1 : vak < 22 ? 2 : 3;
                for (const QString& d : w->delers[std::size_t(kolom)].split(' '))
                    if (d != "XXX" && !d.isEmpty()) {
                        typeInto(w->txtANTWOORD[vak], QString::number(int(Val(d))));
                        return;
                    }
            }
        } else if (auto* w = dynamic_cast<frmOPGAVE0602*>(v)) {
            const int vak = int(MOD0709.huidigvak);
            typeInto(w->txtANTWOORD[vak], key(vak));
        } else if (auto* w = dynamic_cast<frmOPGAVE0801*>(v)) {
            if (w->cmdSTART.Enabled())
                click(w->cmdSTART);
            else
                typeInto(w->vak(h), MOD0709.sleutel[std::size_t(MOD0709.soort * 5 + h)]);
        } else if (auto* w = dynamic_cast<frmOPGAVE1002*>(v)) {
            const int k = int(MOD0709.gedaan.indexOf(u'0'));
            if (k >= 0) {
                click(w->lblOPGAVE[k]);
                click(w->imgOPGAVE[k]);
            }
        } else if (auto* w = dynamic_cast<frmOPGAVE1703*>(v)) {
            click(w->lblANTWOORD[int(Val(key(stelling_++ % frmOPGAVE1703::opgaven)))]);
        } else if (auto* w = dynamic_cast<frmOPGAVE2102*>(v)) {
            typeInto(w->txtANTWOORD[h], key(frmOPGAVE2102::vakken + h));
        } else if (auto* w = dynamic_cast<Wegwijzers*>(v)) {
            const int k = int(MOD0709.gedaan.left(Wegwijzers::landen).indexOf(u'0'));
            if (k >= 0) {
                click(w->lblKEUZE[k]);
                click(w->lblOPGAVE[k]);
            } else if (h >= 1) {
                typeInto(w->txtANTWOORD[h], w->allelanden.mid(h - 1, 1), false);
            } else {
                typeInto(w->txtANTWOORD[0], QString(QChar(u'A' + stelling_++ % 26)), false);
            }
        } else if (auto* w = dynamic_cast<LeesEnReken*>(v)) {
            typeInto(w->txtANTWOORD[h], key(h));
        } else if (auto* w = dynamic_cast<frmOPGAVE3101*>(v)) {
            typeInto(w->txtANTWOORD[h], key(h), false);
        } else if (auto* w = dynamic_cast<Hoofdrekenen*>(v)) {
            typeInto(w->txtANTWOORD[h], key(h));
        }
    }

    static QByteArray drie(int n) {
        return QByteArray::number(std::min(n, 999)).rightJustified(3, '0');
    }

    // The invariants after one event; leaving tells whether that event could leave the window.
    void check(int event, bool wasKey) {
        SCOPED_TRACE(testing::Message() << "event " << event);
        int shown = 0;
        for (Form* f : game().stack())
            shown += f->page().isVisible();
        ASSERT_EQ(shown, 1) << "the program is on exactly one page";

        const int antwoorden = GetParam().venster.antwoorden;
        Oefenvenster* v = venster();
        const auto [punten, op] = bord();
        if (v && v == opening_ && (op < laatsteOp_ || (afgerondBijVertrek_ && !v->afgerond()))) {
            // Left and opened again within this event (a double-click on "Klaar" also presses
            // what lies beneath it on the menu; after completion, keys that waited may press
            // "Klaar" and a button of the menu), perhaps at the same address.
            ASSERT_TRUE(klaarGeklikt_ || afgerondBijVertrek_ || voltooid(antwoorden))
                << "left without \"Klaar\"";
            opgeslagen_ = 0;
            opNaAfloop_ = -1;
            const auto page =
                std::find_if(services_.log.rbegin(), services_.log.rend(),
                             [](const std::string& l) { return l.starts_with("page "); });
            // The log of the new opening starts where its page came to the front.
            if (page != services_.log.rend())
                services_.log.erase(services_.log.begin(), page.base() - 1);
        }
        laatsteOp_ = op;
        ASSERT_LE(punten, antwoorden);
        ASSERT_LE(punten, op);
        if (v && v == opening_ && v->afgerond()) {
            if (opNaAfloop_ < 0)
                opNaAfloop_ = op;
            ASSERT_EQ(op, opNaAfloop_) << "judged after completion";
        }
        const QByteArray nu = fileBytes("Anna.dat");
        if (nu != bestand_) {
            ASSERT_EQ(++opgeslagen_, 1) << "stored twice in one opening";
            checkRecord(nu, antwoorden, op);
            bestand_ = nu;
            ++voltooid_;
        }
        if (opening_ && v != opening_) {
            // Completed before it left, within this very event perhaps: every answer counted.
            ASSERT_TRUE(klaarGeklikt_ || afgerondBijVertrek_ || voltooid(antwoorden))
                << "left the exercise without a click on \"Klaar\" (" << (wasKey ? "key" : "mouse")
                << ")";
        }
    }

    // Whether the board counted every answer since the window was opened.
    bool voltooid(int antwoorden) const {
        const std::string alles = "board " + std::to_string(antwoorden) + " op ";
        return std::any_of(services_.log.begin(), services_.log.end(),
                           [&](const std::string& l) { return l.starts_with(alles); });
    }

    // The counts the board of this opening shows: 0 op 0 until its first judged answer.
    std::pair<int, int> bord() const {
        for (auto it = services_.log.rbegin(); it != services_.log.rend(); ++it) {
            int punten = 0, op = 0;
            if (std::sscanf(it->c_str(), "board %d op %d", &punten, &op) == 2)
                return {punten, op};
        }
        return {0, 0};
    }

    void checkRecord(const QByteArray& nu, int antwoorden, int op) {
        const int blad = GetParam().venster.blad;
        for (int r = 0; r < 12; ++r) {
            if (r == blad - 1)
                continue;
            // The first store writes every record's label; the scores stay as they were.
            ASSERT_EQ(nu.mid(140 * r + 10, 130), bestand_.mid(140 * r + 10, 130))
                << "record " << r + 1;
        }
        const QByteArray record = nu.mid(140 * (blad - 1), 140);
        const QByteArray oud = bestand_.mid(140 * (blad - 1), 140);
        bool gevonden = false;
        for (int s = 0; s < 3; ++s)
            if (record.mid(20 + 30 * s, 20) != oud.mid(20 + 30 * s, 20)) {
                EXPECT_EQ(record.mid(20 + 30 * s, 3), drie(antwoorden));
                EXPECT_EQ(record.mid(30 + 30 * s, 3), drie(op));
                gevonden = true;
            }
        EXPECT_TRUE(gevonden) << "the stored record holds no new score";
    }

    Oefenvenster* opening_ = nullptr;
    QByteArray bestand_;
    int opgeslagen_ = 0;
    int voltooid_ = 0;
    int opNaAfloop_ = -1;
    int laatsteOp_ = 0;
    int stelling_ = 0;
    bool afgerondBijVertrek_ = false;
    bool inWait_ = false;
    // What may still be typed during waits in this event: what waits can make more waits.
    int wachtRuis_ = 0;
};

TEST_P(MonkeyTest, ARestlessChildNeverLosesWorkOrScore) {
    openen();
    const bool antwoorden = GetParam().antwoorden;
    // Room for every answer of the window among the noise.
    const int events = eventCount() + (antwoorden ? 6 * GetParam().venster.antwoorden : 0);
    for (int event = 0; event < events; ++event) {
        if (!venster() || venster() != opening_) {
            // Left through "Klaar": the child opens the window again.
            if (!terug())
                break;
            openen();
            opNaAfloop_ = -1;
        }
        afgerondBijVertrek_ = opening_->afgerond();
        wachtRuis_ = 3;
        const bool answer = antwoorden && number(2) == 0;
        const bool wasKey = !answer && laatsteWasToets_;
        if (answer)
            rightAnswer();
        else
            noise();
        settle();
        check(event, wasKey);
        if (HasFatalFailure())
            return;
    }
    if (antwoorden)
        RecordProperty("completions", voltooid_);
}

// The start screen, the menu and the results table, from a first start without players: a
// name in the roster is always exactly what the name box held when Enter was pressed.
class StartMonkeyTest : public RestlessChild {
protected:
    StartMonkeyTest() : RestlessChild(99) {}
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
    }
};

TEST_F(StartMonkeyTest, NamesAreStoredAsTypedOrNotAtAll) {
    form<frmOPSTART>();
    int namen = 0;
    for (int event = 0; event < 4 * eventCount() && !game().ended(); ++event) {
        SCOPED_TRACE(testing::Message() << "event " << event);
        frmOPSTART* start = dynamic_cast<frmOPSTART*>(game().top());
        const bool inNaam = start && start->txtNAAM.hasFocus();
        const QString naam = inNaam ? start->txtNAAM.Text() : QString();
        const QByteArray voor = fileBytes("spelers.dat");
        if (inNaam && number(4) == 0) {
            enter();
        } else if (auto* v = venster()) {
            click(v->cmdEINDE); // an exercise opened from the menu: back at once
        } else {
            noise();
        }
        settle();
        int shown = 0;
        for (Form* f : game().stack())
            shown += f->page().isVisible();
        ASSERT_EQ(shown, game().ended() ? 0 : 1) << "the program is on exactly one page";
        const QByteArray na = fileBytes("spelers.dat");
        if (na == voor)
            continue;
        ASSERT_TRUE(inNaam) << "the roster changed without Enter in the name box";
        // The new name goes on top of the roster, which starts with "Nieuwe speler" only.
        const QByteArray rest = voor.isEmpty() ? QByteArray("Nieuwe speler  ") : voor;
        EXPECT_EQ(na.left(15), toCp1252(naam).leftJustified(15, ' '));
        EXPECT_EQ(na.mid(15), rest);
        ++namen;
    }
    RecordProperty("names", namen);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MonkeyTest, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return std::string(info.param.venster.naam) +
                                    (info.param.antwoorden ? "_antwoorden" : "_ruis");
                         });

} // namespace
