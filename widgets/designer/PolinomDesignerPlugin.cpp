#include "widgets/designer/PolinomDesignerPlugin.h"

#include <QDesignerFormEditorInterface>

#include "platform/qt/ApplicationIcon.h"
#include "polinom/widgets/PolinomWidget.h"

namespace polinom {

QString TPolinomDesignerPlugin::name() const { return QStringLiteral("polinom::TPolinomWidget"); }

QString TPolinomDesignerPlugin::group() const { return QStringLiteral("Polinom"); }

QString TPolinomDesignerPlugin::toolTip() const {
    return QStringLiteral("TPolinom: adds two polynomials and shows both and their sum");
}

QString TPolinomDesignerPlugin::whatsThis() const {
    return QStringLiteral(
        "A read-only text box that takes two polynomials as lines of integer coefficients, constant "
        "term first, separated by the delimiter (blank, comma, full stop or semicolon), and writes both "
        "and their sum in readable form. Set polinoms in code to recompute; each step is announced through "
        "the signal message() and, unless messageBoxesEnabled is off, in a message box over the program's "
        "window. Here in the designer it shows no message, and its text stays empty, as it is when the "
        "program reads the form.");
}

QString TPolinomDesignerPlugin::includeFile() const { return QStringLiteral("polinom/widgets/PolinomWidget.h"); }

QIcon TPolinomDesignerPlugin::icon() const { return ApplicationIcon(); }

QWidget* TPolinomDesignerPlugin::createWidget(QWidget* parent) {
    return new TPolinomWidget(FDesigner != nullptr ? TPolinomWidget::Mode::Design : TPolinomWidget::Mode::Run, parent);
}

void TPolinomDesignerPlugin::initialize(QDesignerFormEditorInterface* core) { FDesigner = core; }

// Polinom1's size on Form1; the stored properties keep the component's own defaults until set.
// The widget box lists it by its display name; forms and code know it by its class.
QString TPolinomDesignerPlugin::domXml() const {
    return QStringLiteral(
        "<ui language=\"c++\" displayname=\"Polinom memo\">\n"
        " <widget class=\"polinom::TPolinomWidget\" name=\"polinom1\">\n"
        "  <property name=\"geometry\">\n"
        "   <rect><x>0</x><y>0</y><width>340</width><height>105</height></rect>\n"
        "  </property>\n"
        " </widget>\n"
        "</ui>\n");
}

}  // namespace polinom
