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

    platform::SystemServices diensten;
    platform::Application spel(diensten);
    registreeroefeningen();
    platform::form<frmOPSTART>();
    // The small icon goes with the first frame, read while the start screen's pictures are;
    // the large ones only cost time before it, so they come after.
    QIcon icoon(":/icoon_48.png");
    QApplication::setWindowIcon(icoon);
    spel.whenPainted([icoon]() mutable {
        for (const int grootte : {128, 256})
            icoon.addFile(QString(":/icoon_%1.png").arg(grootte));
        QApplication::setWindowIcon(icoon);
    });
    platform::reportMissingDataFolder();
    platform::reportMissingRuntimeFolders();
    return spel.exec();
}
