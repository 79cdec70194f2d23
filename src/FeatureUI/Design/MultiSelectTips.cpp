/*
 * Decides when two one-time hints show, from counts and flags kept in the user defaults. A page
 * opening goes from Tip to TipStore, which writes to the defaults; their change signal comes back
 * through TipStore::changed to Tip::refresh, which works out visibility again. Tips never alter
 * their own state when donating or invalidating, so the stored values remain the single source.
 * configure() has to run before anything is counted.
 */
#include "FeatureUI/Design/MultiSelectTips.h"

#include "Platform/UserDefaults.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

namespace vantle {

namespace {

QString eventKey(const QString& event)
{
    return QStringLiteral("tips.event.") + event;
}

QString invalidatedKey(const QString& tip)
{
    return QStringLiteral("tips.tip.%1.invalidated").arg(tip);
}

} // namespace

TipStore::TipStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(&defaults)
{
    // Only keys under this prefix matter; the signal names no tip, so each connected tip checks
    // itself again.
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(QLatin1String("tips.")))
            emit changed();
    });
}

qint64 TipStore::donations(const QString& event) const
{
    // A missing count reads as 0 and a negative one is raised to 0, so the next donation stores 1.
    return m_defaults ? std::max<qint64>(0, m_defaults->integerValue(eventKey(event)).valueOr(0)) : 0;
}

void TipStore::donate(const QString& event)
{
    if (m_defaults)
        m_defaults->setInteger(eventKey(event), donations(event) + 1);
}

bool TipStore::isInvalidated(const QString& tip) const
{
    return m_defaults && m_defaults->boolValue(invalidatedKey(tip)).valueOr(false);
}

void TipStore::invalidate(const QString& tip)
{
    if (m_defaults && !isInvalidated(tip))
        m_defaults->setBool(invalidatedKey(tip), true);
}

Tip::Tip(QString id, QString event, QString title, QString message, QString symbol, QObject* parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_event(std::move(event))
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_symbol(std::move(symbol))
{ }

void Tip::setStore(TipStore* store)
{
    // Without this, the former store's changes would go on triggering refresh().
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &TipStore::changed, this, &Tip::refresh);
    // Counts from an earlier run may already be enough, so the tip is evaluated at once, without
    // waiting for a change.
    refresh();
}

void Tip::donatePageOpened()
{
    if (m_store)
        m_store->donate(m_event);
}

void Tip::invalidate()
{
    if (m_store)
        m_store->invalidate(m_id);
}

void Tip::refresh()
{
    // With a threshold of 2, the first opening stores 1 and the tip stays hidden; the second
    // stores 2 and it shows, unless it was invalidated.
    const bool shows = m_store && !m_store->isInvalidated(m_id) && m_store->donations(m_event) >= kDonationsToShow;
    if (shows == m_shows)
        return;
    // Set before the signal so that handlers reading shows() get the new value.
    m_shows = shows;
    emit showsChanged();
}

// The ids and event names become part of the stored keys, so renaming one abandons its saved
// state. tr() runs once here, so a translator installed later leaves these texts unchanged.
MultiSelectTips::MultiSelectTips(QObject* parent)
    : QObject(parent)
    , m_reminders(new Tip(QStringLiteral("RemindersMultiSelectTip"), QStringLiteral("remindersListOpened"), tr("Select several reminders"),
          tr("Hold Ctrl and click each reminder, or Shift-click a range, to change them all at once. You can also right-click a "
             "reminder and choose Select."),
          QStringLiteral("checklist"), this))
    , m_clipboard(new Tip(QStringLiteral("ClipboardMultiSelectTip"), QStringLiteral("clipboardPageOpened"), tr("Select several clips"),
          tr("Hold Ctrl and click each clip to copy, pin or delete them together. You can also right-click a clip and choose Select."),
          QStringLiteral("checkmark.circle"), this))
{ }

MultiSelectTips::~MultiSelectTips() = default;

MultiSelectTips& MultiSelectTips::shared()
{
    // Allocated and never deleted, so no destructor runs during static teardown at exit.
    static auto* tips = new MultiSelectTips(nullptr);
    return *tips;
}

MultiSelectTips* MultiSelectTips::create(QQmlEngine* engine, QJSEngine* script)
{
    Q_UNUSED(script);
    MultiSelectTips* tips = &shared();
    // Keeps the QML engine from deleting an object that C++ code also holds through shared().
    QJSEngine::setObjectOwnership(tips, QJSEngine::CppOwnership);
    Q_UNUSED(engine);
    return tips;
}

void MultiSelectTips::configure(UserDefaults& defaults)
{
    if (m_store)
        return;
    m_store = new TipStore(defaults, this);
    m_reminders->setStore(m_store);
    m_clipboard->setStore(m_store);
}

} // namespace vantle

#include "moc_MultiSelectTips.cpp"
