// The yardstick of the start-up benchmark: a plain Qt Widgets program with as many widgets of
// the same kinds as the game's start screen (a list, a line edit, labels, push and radio
// buttons, frames), in one maximised window, and nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QWidget window;
    window.setWindowTitle("Kaal");
    window.setAutoFillBackground(true);
    window.setPalette(QColor(0xC0, 0xFF, 0xFF));

    auto* players = new QGroupBox("Wie speelt er?", &window);
    players->setGeometry(40, 110, 300, 420);
    auto* list = new QListWidget(players);
    list->setGeometry(10, 30, 280, 300);
    list->addItems({"Anna", "Bert", "Nieuwe speler"});
    new QLabel("Typ je naam:", players);
    auto* name = new QLineEdit(players);
    name->setGeometry(10, 370, 280, 30);

    auto* sheets = new QGroupBox("Blaadjes", &window);
    sheets->setGeometry(380, 110, 420, 420);
    for (int i = 0; i < 11; ++i) {
        auto* button = new QPushButton(QString("Blaadje %1").arg(i + 2), sheets);
        button->setGeometry(10 + (i % 2) * 205, 30 + (i / 2) * 60, 195, 50);
    }
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? "Ja" : "Neen", &window);
        option->setGeometry(40 + i * 100, 560, 90, 30);
    }
    for (int i = 0; i < 6; ++i) {
        auto* label =
            new QLabel(QString("Een uitleg van enkele woorden, regel %1").arg(i), &window);
        label->setWordWrap(true);
        label->setGeometry(840, 110 + i * 70, 300, 60);
    }
    new QPushButton("Help", &window);

    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return QApplication::exec();
}
