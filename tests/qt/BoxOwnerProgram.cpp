// A program of one's own with the widget in its window and the widget's boxes on: the
// construction's messages wait for the event loop, by which time the window is shown, so that
// each box opens over it, owned by it.
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "polinom/widgets/PolinomWidget.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Owner"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new polinom::TPolinomWidget(&window));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
