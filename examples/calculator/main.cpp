// polinom-calculator: type two polynomials as lines of integer coefficients, press Enter, and
// read both and their sum, as TPolinom writes them.
#include <QApplication>
#include <QIcon>

#include "CalculatorWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("polinom-calculator"));
    QApplication::setDesktopFileName(QStringLiteral("org.polinom.Calculator"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.polinom.Polinom")));
    CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
