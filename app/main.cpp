#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/system_services.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Zomerstap");
    QApplication::setDesktopFileName("zomerstap");
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icoon_%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    platform::SystemServices services;
    platform::Application game(services);
    registreerOefeningen();
    platform::form<frmOPSTART>();
    platform::reportMissingDataFolder();
    platform::reportMissingRuntimeFolders();
    return game.exec();
}
