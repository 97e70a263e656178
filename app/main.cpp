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
    // The small icon goes with the first frame; the large ones only cost time before it.
    QIcon icon(QStringLiteral(":/icoon_48.png"));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    platform::SystemServices services;
    platform::Application game(services);
    registreerOefeningen();
    platform::form<frmOPSTART>();
    game.whenPainted([icon]() mutable {
        for (const int size : {128, 256})
            icon.addFile(QStringLiteral(":/icoon_%1.png").arg(size));
        QApplication::setWindowIcon(icon);
    });
    platform::reportMissingDataFolder();
    platform::reportMissingRuntimeFolders();
    return game.exec();
}
