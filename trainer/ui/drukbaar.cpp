#include "drukbaar.h"

#include "getekendeplaats.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tintavo {
namespace {

class Knoptoegang final : public QAccessibleWidget {
public:
    explicit Knoptoegang(QWidget* bediening) : QAccessibleWidget(bediening, QAccessible::Button) {}
    QRect rect() const override { return GetekendePlaats(widget()); }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actie) override
    {
        QWidget* bediening = widget();
        auto* drukbaar = dynamic_cast<Drukbaar*>(bediening);
        if (actie == pressAction() && drukbaar != nullptr && bediening->isVisible() && bediening->isEnabled())
            drukbaar->Druk();
    }
};

// Qt asks for each class of an object's meta-object, the most derived first: the first answer
// is for the widget's own class.
QAccessibleInterface* Fabriek(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* drukbaar = dynamic_cast<Drukbaar*>(object);
    if (drukbaar == nullptr || !drukbaar->IsKnop())
        return nullptr;
    return new Knoptoegang(static_cast<QWidget*>(object));
}

} // namespace

Drukbaar::Drukbaar()
{
    static const bool fabriek = [] {
        QAccessible::installFactory(Fabriek);
        return true;
    }();
    Q_UNUSED(fabriek);
}

} // namespace tintavo
