#include "app/look.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    epochlauf::look::applyTo(app);
    epochlauf::MainWindow window;
    window.load();
    window.show();
    return QApplication::exec();
}
