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
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    platform::SystemServices services;
    platform::Application game(services);
    registreerOefeningen();
    platform::form<frmOPSTART>();
    // The small icon goes with the first frame, read while the start screen's pictures are;
    // the large ones only cost time before it, so they come after.
    QIcon icon(":/icoon_48.png");
    QApplication::setWindowIcon(icon);
    game.whenPainted([icon]() mutable {
        for (const int size : {128, 256})
            icon.addFile(QString(":/icoon_%1.png").arg(size));
        QApplication::setWindowIcon(icon);
    });
    platform::reportMissingDataFolder();
    platform::reportMissingRuntimeFolders();
    return game.exec();
}
