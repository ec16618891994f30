// Orvane: creates the main window and runs the event loop until it closes.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvane_ui::mathForm1 window;
    window.show();
    return QApplication::exec();
}
