/*
 * Shows one plain white window until it is closed.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(Qt::white);
    window.show();
    return QApplication::exec();
}
