#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class UserDefaults;

// One-time hints kept in the user defaults: how often each event was
// donated ("tips.event.<event>", a count) and whether each tip was ended
// ("tips.tip.<tip>.invalidated"), so both survive relaunches. Without its
// defaults (gone at quit) it counts nothing. Main thread only.
class TipStore : public QObject
{
    Q_OBJECT

public:
    explicit TipStore(UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] qint64 donations(const QString& event) const;
    void donate(const QString& event);
    [[nodiscard]] bool isInvalidated(const QString& tip) const;
    void invalidate(const QString& tip);

signals:
    void changed();

private:
    QPointer<UserDefaults> m_defaults; // none once the defaults are gone
};

// A hint that shows once its page was opened at least twice, until it is
// ended for good (the user made the selection it teaches). Nothing shows
// and nothing is counted while it has no store.
class Tip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tips are made by Tips")

    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString message READ message CONSTANT FINAL)
    Q_PROPERTY(QString symbol READ symbol CONSTANT FINAL)
    Q_PROPERTY(bool shows READ shows NOTIFY showsChanged FINAL)

public:
    static constexpr qint64 kDonationsToShow = 2;

    Tip(QString id, QString event, QString title, QString message, QString symbol, QObject* parent = nullptr);

    [[nodiscard]] const QString& id() const { return m_id; }
    [[nodiscard]] const QString& event() const { return m_event; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString symbol() const { return m_symbol; }
    [[nodiscard]] bool shows() const { return m_shows; }

    void setStore(TipStore* store);

    // The page the tip belongs to came on screen.
    Q_INVOKABLE void donatePageOpened();
    // The user made a multiple selection: the tip never shows again.
    Q_INVOKABLE void invalidate();

signals:
    void showsChanged();

private:
    void refresh();

    QString m_id;
    QString m_event;
    QString m_title;
    QString m_message;
    QString m_symbol;
    TipStore* m_store = nullptr;
    bool m_shows = false;
};

// The two multi-select tips, for the reminders screen and the clipboard
// page. They show nothing until configure() hands them the defaults, once,
// when launching has finished; a second call does nothing.
class MultiSelectTips : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tips)
    QML_SINGLETON

    Q_PROPERTY(vantle::Tip* remindersMultiSelect READ remindersMultiSelect CONSTANT FINAL)
    Q_PROPERTY(vantle::Tip* clipboardMultiSelect READ clipboardMultiSelect CONSTANT FINAL)

public:
    // Not default-constructible, so QML takes the shared instance from create().
    explicit MultiSelectTips(QObject* parent);
    ~MultiSelectTips() override;

    // The process's tips, as QML sees them.
    static MultiSelectTips& shared();
    static MultiSelectTips* create(QQmlEngine* engine, QJSEngine* script);

    void configure(UserDefaults& defaults);
    [[nodiscard]] bool isConfigured() const { return m_store != nullptr; }

    [[nodiscard]] Tip* remindersMultiSelect() const { return m_reminders; }
    [[nodiscard]] Tip* clipboardMultiSelect() const { return m_clipboard; }

private:
    TipStore* m_store = nullptr;
    Tip* m_reminders;
    Tip* m_clipboard;
};

} // namespace vantle
