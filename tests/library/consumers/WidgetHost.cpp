// A Qt Widgets program with the widget in its window, the way a program without CMake builds it.
#include <polinom/widgets/PolinomWidget.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* polinom = new polinom::TPolinomWidget(&window);
    layout->addWidget(polinom);
    polinom->assignPolinoms({"1,2,3", "4,5,6"});
    window.show();
    return QApplication::exec();
}
