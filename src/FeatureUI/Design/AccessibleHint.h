#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// What assistive tools read of the item it is attached to, handed to the
// item's Accessible attached object only once an assistive tool turns
// accessibility on (at once if it is on already):
// - `AccessibleHint.text`: the hint (the description);
// - `AccessibleHint.name`, `AccessibleHint.role` (an `Accessible` role),
//   `AccessibleHint.selectable`, `.selected`, `.checkable`, `.checked` and
//   `.focusable`, as the Accessible properties of those names;
// - `AccessibleHint.defaultName`: the name where nothing else names the item
//   (a shared control's own text, under a name its page gives);
// - `activated()`: a tool pressed or toggled the item (the Accessible
//   object's press and toggle actions; a handler alone is enough to hand
//   them over);
// - `AccessibleHint.selectedItem`: the one item of a group (typically a row
//   of the list it is attached to) that reads as selected, null for none;
//   the item it names before reads as not selected again. One hint for a
//   list, where a hint on every row would make an attached object and two
//   bindings for each (a control's name is its own text already).
// On a popup it names the popup's own item, which tools read as its dialog.
// Only what is set is handed over, so a control's own name and role stay
// its own; later changes follow. Until then no Accessible object is made:
// Qt Quick announces each one it makes and looks up an accessibility plugin
// for each QML type that has one, even with no tool running.
class AccessibleHint : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleHint is an attached property")
    QML_ATTACHED(vantle::AccessibleHint)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString defaultName READ defaultName WRITE setDefaultName NOTIFY defaultNameChanged FINAL)
    Q_PROPERTY(int role READ role WRITE setRole NOTIFY roleChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged FINAL)
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged FINAL)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)
    Q_PROPERTY(bool focusable READ focusable WRITE setFocusable NOTIFY focusableChanged FINAL)
    Q_PROPERTY(QObject* selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged FINAL)

public:
    explicit AccessibleHint(QObject* owner);
    ~AccessibleHint() override;

    static AccessibleHint* qmlAttachedProperties(QObject* owner) { return new AccessibleHint(owner); }

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString defaultName() const { return m_defaultName; }
    void setDefaultName(const QString& name);
    [[nodiscard]] int role() const { return m_role; }
    void setRole(int role);
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    [[nodiscard]] bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    [[nodiscard]] bool checkable() const { return m_checkable; }
    void setCheckable(bool checkable);
    [[nodiscard]] bool checked() const { return m_checked; }
    void setChecked(bool checked);
    [[nodiscard]] bool focusable() const { return m_focusable; }
    void setFocusable(bool focusable);
    [[nodiscard]] QObject* selectedItem() const { return m_selectedItem; }
    void setSelectedItem(QObject* item);

    void accessibilityActiveChanged(bool active) override;

signals:
    void textChanged();
    void nameChanged();
    void defaultNameChanged();
    void roleChanged();
    void selectedChanged();
    void selectedItemChanged();
    void selectableChanged();
    void checkableChanged();
    void checkedChanged();
    void focusableChanged();
    void activated();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // What was set, so only that is handed over.
    enum Given : unsigned short {
        Text = 1,
        Name = 2,
        Role = 4,
        Selected = 8,
        Selectable = 16,
        Checkable = 32,
        Checked = 64,
        Focusable = 128,
        DefaultName = 256,
    };

    // Stores a set value and hands it over; false if nothing changed.
    template<typename T> bool assign(T& field, const T& value, Given given, const char* property);
    // Hands one set value to the Accessible object, if it is made (or can
    // be, accessibility being on).
    void forward(Given given, const char* property, const QVariant& value);
    Q_SLOT void apply();
    // Marks the selected item as selected, and the one marked before (if
    // another) as not.
    void markSelectedItem();

    QString m_text;
    QString m_name;
    QString m_defaultName;
    int m_role = QAccessible::NoRole;
    bool m_selected = false;
    bool m_selectable = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_focusable = false;
    unsigned short m_given = 0;
    QPointer<QObject> m_selectedItem;
    // The item last marked selected, while accessibility is on.
    QPointer<QObject> m_marked;
    // Turned on, as the last activation change said.
    bool m_active = false;
    // The owner's Accessible attached object, once made.
    QPointer<QObject> m_accessible;
};

} // namespace vantle
