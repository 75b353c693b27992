// TPolinomWidget in Qt Designer's widget box, as "Polinom memo" in the group "Polinom".
//
// Designer's own copy of the widget shows no message box: the component opens five on
// construction, and Designer makes a copy each time the widget is dropped, a form is opened or
// previewed, which a modal box would block. It is quiet without turning messageBoxesEnabled
// off: that property is the form's, for run time, and the property editor shows and keeps it as
// set. Only Designer gets such quiet copies: it hands the plugin its form editor first, and they
// are made while that editor lives. Any other reader of forms that loads the plugin (QUiLoader in
// a program) gets the widget as it behaves at run time.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace polinom {

class TPolinomDesignerPlugin final : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TPolinomDesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override { return FDesigner != nullptr; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    QPointer<QObject> FDesigner;
};

}  // namespace polinom
