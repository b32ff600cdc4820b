#include "getekendeplaats.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace tintavo {

QRect GetekendePlaats(const QWidget* w)
{
    if (w == nullptr || !w->isVisible())
        return {};
    // mapToGlobal follows a window shown in a graphics view through the view's transform; a
    // size does not, so both corners are mapped.
    const QPoint linksBoven = w->mapToGlobal(QPoint(0, 0));
    const QPoint rechtsOnder = w->mapToGlobal(QPoint(w->width(), w->height()));
    return QRect(linksBoven, rechtsOnder - QPoint(1, 1)).normalized();
}

namespace {

// Qt's own interface for a widget, asked everything but its rectangle.
//
// Qt makes its interfaces through factories, the one installed last asked first.  The factory
// below first lets the others make Qt's interface (asking Qt again while it declines), then
// hands Qt this one, which Qt keeps for the widget from then on.  Qt's interface is this one's
// alone and goes with it.
class GetekendeToegang final : public QAccessibleInterface {
public:
    explicit GetekendeToegang(QAccessibleInterface* qt) : m_qt(qt) {}
    ~GetekendeToegang() override
    {
        if (const QAccessible::Id id = QAccessible::uniqueId(m_qt))
            QAccessible::deleteAccessibleInterface(id);
    }
    GetekendeToegang(const GetekendeToegang&) = delete;
    GetekendeToegang& operator=(const GetekendeToegang&) = delete;

    QRect rect() const override
    {
        auto* w = qobject_cast<QWidget*>(m_qt->object());
        return w != nullptr ? GetekendePlaats(w) : m_qt->rect();
    }

    bool isValid() const override { return m_qt->isValid(); }
    QObject* object() const override { return m_qt->object(); }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Asked of the children's own rectangles, which are the drawn ones.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* kind = child(i);
            if (kind != nullptr && kind->isValid() && kind->rect().contains(x, y))
                return kind;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* kind) const override { return m_qt->indexOfChild(kind); }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString& tekst) override { m_qt->setText(t, tekst); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType soort) override { return m_qt->interface_cast(soort); }
    void virtual_hook(int id, void* data) override { m_qt->virtual_hook(id, data); }

private:
    QAccessibleInterface* m_qt;
};

bool g_binnen = false; // the factory is asking Qt for Qt's own interface

QAccessibleInterface* Fabriek(const QString&, QObject* object)
{
    if (g_binnen || object == nullptr || !object->isWidgetType())
        return nullptr;
    g_binnen = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    g_binnen = false;
    if (qt == nullptr || qt->object() != object)
        return nullptr;
    return new GetekendeToegang(qt);
}

} // namespace

void ToegangOpGetekendePlaats()
{
    QAccessible::installFactory(Fabriek);
}

} // namespace tintavo
