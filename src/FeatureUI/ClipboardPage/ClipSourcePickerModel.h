#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The search of a source picker's popover: which options its text admits
// (by title, caseless, accents significant, trimmed of blanks) and what
// Return picks. One per picker; the picker owns the chosen id.
class ClipSourcePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList matches READ matches NOTIFY changed FINAL)
    Q_PROPERTY(bool searching READ searching NOTIFY changed FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed FINAL)

public:
    explicit ClipSourcePickerModel(QObject* parent = nullptr);

    [[nodiscard]] const QVariantList& options() const { return m_options; }
    void setOptions(const QVariantList& options);
    [[nodiscard]] const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] QVariantList matches() const;
    [[nodiscard]] bool searching() const;
    // "Search apps" for the app picker, else "Search websites".
    [[nodiscard]] QString placeholder() const;

    // What Return picks: the first match's id; empty (stay open) without one.
    Q_INVOKABLE QString returnPick() const;

signals:
    void changed();

private:
    QVariantList m_options;
    QString m_search;
    QString m_label;
};

} // namespace vantle
