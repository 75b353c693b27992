#include "polinom/platform/FormReader.h"

#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

class TFormBuilder {
public:
    TFormBuilder(TForm& form, std::string_view source_name) : FForm(form), FSource(source_name) {}

    void Build(const TObjectDescription& root) {
        FFormClass = ClassInfoOf(FForm);
        if (FFormClass == nullptr) throw EReadError(AnsiString(FSource) + ": the form's class is not registered");
        if (root.ClassName != FFormClass->Name()) {
            Fail(root.Line,
                 "object " + root.Name + " is of class " + root.ClassName + ", the form is a " + FFormClass->Name());
        }
        FForm.SetName(root.Name);
        ApplyProperties(FForm, *FFormClass, root);
        for (const auto& child : root.Children) BuildChild(child, FForm);
    }

private:
    [[noreturn]] void Fail(int line, const AnsiString& what) const {
        throw EReadError(AnsiString(FSource) + " line " + IntToStr(line) + ": " + what);
    }

    void BuildChild(const TObjectDescription& description, TComponent& enclosing) {
        const TClassInfo* cls = FindClass(description.ClassName);
        if (cls == nullptr || !cls->CanCreate()) {
            Fail(description.Line, "unknown class " + description.ClassName + " of object " + description.Name);
        }
        if (FindOwned(description.Name) != nullptr) {
            Fail(description.Line, "a second object named " + description.Name);
        }
        // The component's constructor runs here, with the form as its owner.
        TComponent* component = cls->Create(&FForm);
        component->SetName(description.Name);
        if (auto* control = dynamic_cast<TControl*>(component)) {
            if (auto* parent = dynamic_cast<TWinControl*>(&enclosing)) control->SetParent(parent);
        }
        if (const TFieldBinder* bind = FFormClass->FindField(description.Name)) {
            if (!(*bind)(FForm, *component)) {
                Fail(description.Line, "field " + description.Name + " of " + FFormClass->Name() + " cannot hold a " +
                                           description.ClassName);
            }
        }
        ApplyProperties(*component, *cls, description);
        for (const auto& child : description.Children) BuildChild(child, *component);
    }

    void ApplyProperties(TPersistent& object, const TClassInfo& cls, const TObjectDescription& description) {
        for (const auto& assignment : description.Properties) {
            const TPropertyWriter* write = cls.FindProperty(assignment.Name);
            if (write == nullptr) {
                Fail(assignment.Line,
                     "unknown property " + assignment.Name + " of " + description.Name + ": " + cls.Name());
            }
            try {
                (*write)(object, assignment.Value);
            } catch (const EPropertyValueError& error) {
                Fail(assignment.Line, description.Name + "." + assignment.Name + ": invalid value " +
                                          assignment.SourceText + " (" + error.Message() + ")");
            }
        }
    }

    TComponent* FindOwned(std::string_view name) const {
        for (int i = 0; i < FForm.ComponentCount(); ++i) {
            if (FForm.Components(i)->Name() == name) return FForm.Components(i);
        }
        return nullptr;
    }

    TForm& FForm;
    const TClassInfo* FFormClass = nullptr;  // known once Build has checked it
    std::string_view FSource;
};

}  // namespace

void ReadForm(TForm& form, std::string_view description, std::string_view source_name) {
    const TObjectDescription root = ParseFormDescription(description, source_name);
    TFormBuilder(form, source_name).Build(root);
}

}  // namespace polinom
