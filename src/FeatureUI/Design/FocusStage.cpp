#include "FeatureUI/Design/FocusStage.h"

#include "FeatureUI/Design/DesignLogging.h"
#include "FeatureUI/Design/Motion.h"

#include <QEasingCurve>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QVarLengthArray>
#include <QVariantAnimation>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace vantle {

namespace {

constexpr int kHideMilliseconds = 350;

// Above this progress the look's blur is under a tenth of its radius (two
// points at most) and the item draws its look itself, without the blur.
constexpr double kPlainLookFrom = 0.9;

// How many stages name a host. While none does (a window's tree is built
// before its stage gets its host) no staged item has a host to look for.
int hostsNamed = 0;

// Whether stages are placed as they are made (see FocusStage), and until
// then the ones waiting, in the order they were made (null: gone).
bool awake = false;
std::vector<FocusStage*>& waitingStages()
{
    static std::vector<FocusStage*> waiting;
    return waiting;
}
// Gone ones among them: pages made and closed before any switch leave gaps,
// closed up once they are most of the list.
size_t waitingGone = 0;

// The look's effect, made once per engine. The component is declared inside
// a QML object so the layer can create it in a context of its own.
QQmlComponent* lookComponent(QQmlEngine* engine)
{
    static QHash<QQmlEngine*, QPointer<QObject>> holders;
    QPointer<QObject>& holder = holders[engine];
    if (!holder) {
        static const QByteArray source = QByteArrayLiteral("import QtQuick\n"
                                                           "import Vantle.Design\n"
                                                           "QtObject {\n"
                                                           "    property Component look: Component {\n"
                                                           "        FocusStageLook {\n"
                                                           "            id: look\n"
                                                           "            BlurEffect {\n"
                                                           "                anchors.fill: parent\n"
                                                           "                source: look.source\n"
                                                           "                radius: 20 * (1 - look.progress)\n"
                                                           "                transparentBorder: true\n"
                                                           "                opacity: look.progress\n"
                                                           "                scale: 0.96 + 0.04 * look.progress\n"
                                                           "            }\n"
                                                           "        }\n"
                                                           "    }\n"
                                                           "}\n");
        QQmlComponent factory(engine);
        factory.setData(source, QUrl(QStringLiteral("focusstagelook.qml")));
        QObject* made = factory.create();
        if (!made) {
            // The look is a QML file of this module: an engine without the
            // module's import path ("qrc:/") cannot make it.
            qCWarning(lcDesign, "The focus stage look could not be made: %s", qPrintable(factory.errorString()));
            return nullptr;
        }
        made->setParent(engine);
        holder = made;
    }
    return qvariant_cast<QQmlComponent*>(holder->property("look"));
}

bool intersects(const QRectF& a, const QRectF& b)
{
    const QRectF x = a.normalized();
    const QRectF y = b.normalized();
    return x.left() < y.right() && y.left() < x.right() && x.top() < y.bottom() && y.top() < x.bottom();
}

bool isEmptyFrame(const QRectF& frame)
{
    return frame.width() == 0 || frame.height() == 0 || std::isnan(frame.width()) || std::isnan(frame.height());
}

} // namespace

// The parent watch of one item that has a stage or has one below it, shared
// by every stage below: a window's tree is built from its leaves up, so one
// watch per stage and ancestor made a connection and a slot call for each
// pair. The watches form a tree of their own that follows the items' tree,
// so the stages below an item are found without visiting the items between.
class FocusStageWatch : public QObject
{
public:
    // The watch of `item`, made with the ones of its ancestors if missing.
    static FocusStageWatch* ensure(QQuickItem* item)
    {
        if (FocusStageWatch* existing = watches().value(item))
            return existing;
        auto* watch = new FocusStageWatch(item);
        watches().insert(item, watch);
        if (QQuickItem* parent = item->parentItem())
            watch->link(ensure(parent));
        return watch;
    }

    ~FocusStageWatch() override
    {
        watches().remove(m_item);
        link(nullptr);
        for (FocusStageWatch* child : std::as_const(m_below))
            child->m_above = nullptr;
        for (FocusStage* stage : std::as_const(stages))
            stage->m_watch = nullptr;
    }

    [[nodiscard]] FocusStageWatch* above() const { return m_above; }

    // Visits the stages of the items below this one, and with `self` this
    // item's own, guarded: a stage's answer may run QML that removes others.
    template<typename Visit> void visitStages(bool self, Visit visit) const
    {
        Reached reached;
        if (self) {
            for (FocusStage* stage : stages)
                reached.append(stage);
        }
        reachBelow(reached);
        for (const QPointer<FocusStage>& stage : std::as_const(reached)) {
            if (stage)
                visit(stage.data());
        }
    }

    // Attached to the item; normally one.
    QVarLengthArray<FocusStage*, 1> stages;

private:
    explicit FocusStageWatch(QQuickItem* item)
        : QObject(item)
        , m_item(item)
    {
        connect(item, &QQuickItem::parentChanged, this, [this] { parentChanged(); });
    }

    static QHash<const QQuickItem*, FocusStageWatch*>& watches()
    {
        static QHash<const QQuickItem*, FocusStageWatch*> all;
        return all;
    }

    void link(FocusStageWatch* above)
    {
        if (above == m_above)
            return;
        if (m_above)
            m_above->m_below.removeOne(this);
        m_above = above;
        if (above)
            above->m_below.append(this);
    }

    void parentChanged()
    {
        QQuickItem* parent = m_item->parentItem();
        link(parent ? ensure(parent) : nullptr);
        visitStages(true, [](FocusStage* stage) { stage->ancestryChanged(); });
    }

    using Reached = QVarLengthArray<QPointer<FocusStage>, 16>;

    void reachBelow(Reached& reached) const
    {
        for (const FocusStageWatch* child : m_below) {
            for (FocusStage* stage : child->stages)
                reached.append(stage);
            child->reachBelow(reached);
        }
    }

    // Read only as a key once the item is being destroyed.
    QQuickItem* const m_item;
    FocusStageWatch* m_above = nullptr;
    QList<FocusStageWatch*> m_below;
};

FocusStageSchedule FocusStageRegistry::schedule() const
{
    const qsizetype count = entries.size();
    QHash<QString, qsizetype> index;
    index.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        index.insert(entries[i].id, i);
    const auto entryOf = [&](const QString& id) -> const Entry* {
        const auto it = index.constFind(id);
        return it == index.constEnd() ? nullptr : &entries[*it];
    };

    const auto onScreen = [&](const Entry& entry) {
        if (isEmptyFrame(entry.frame) || !intersects(entry.frame, bounds))
            return false;
        std::optional<QString> ancestor = entry.parent;
        // Bounded by the number of entries: a cycle ends the walk.
        for (qsizetype steps = 0; ancestor && steps <= count; ++steps) {
            const Entry* above = entryOf(*ancestor);
            if (!above)
                return true;
            if (!intersects(entry.frame, above->frame))
                return false;
            ancestor = above->parent;
        }
        return true;
    };

    FocusStageSchedule schedule;
    QList<qsizetype> visible;
    for (qsizetype i = 0; i < count; ++i) {
        if (onScreen(entries[i]))
            visible << i;
        else
            schedule.offStage.insert(entries[i].id);
    }
    const qsizetype n = visible.size();

    QHash<QString, QList<qsizetype>> children;
    for (const qsizetype i : std::as_const(visible)) {
        if (entries[i].parent)
            children[*entries[i].parent] << i;
    }

    const QPointF corner(bounds.normalized().right(), bounds.normalized().top());
    QHash<QString, double> keys;
    const std::function<double(qsizetype)> key = [&](qsizetype i) -> double {
        const Entry& entry = entries[i];
        if (const auto cached = keys.constFind(entry.id); cached != keys.constEnd())
            return *cached;
        const QPointF centre = entry.frame.center();
        double value = std::hypot(centre.x() - corner.x(), centre.y() - corner.y());
        // Seeded before descending, so a cycle cannot recurse forever.
        keys.insert(entry.id, value);
        for (const qsizetype child : children.value(entry.id))
            value = std::max(value, key(child));
        keys.insert(entry.id, value);
        return value;
    };
    const auto depth = [&](const Entry& entry) {
        int levels = 0;
        std::optional<QString> ancestor = entry.parent;
        while (ancestor && levels <= count) {
            ++levels;
            const Entry* above = entryOf(*ancestor);
            if (!above)
                break;
            ancestor = above->parent;
        }
        return levels;
    };

    struct Ranked {
        qsizetype index;
        double key;
        int depth;
    };
    QList<Ranked> ranked;
    ranked.reserve(n);
    for (const qsizetype i : std::as_const(visible))
        ranked << Ranked { i, key(i), depth(entries[i]) };
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return a.depth > b.depth;
    });

    struct Revealed {
        qsizetype index;
        int group;
        qsizetype position;
    };
    QList<Revealed> revealed;
    revealed.reserve(n);
    for (qsizetype position = 0; position < n; ++position) {
        const qsizetype i = ranked[n - 1 - position].index;
        revealed << Revealed { i, entries[i].revealGroup.value_or(std::numeric_limits<int>::max()), position };
    }
    std::stable_sort(revealed.begin(), revealed.end(),
        [](const Revealed& a, const Revealed& b) { return std::pair(a.group, a.position) < std::pair(b.group, b.position); });

    const double span = n >= 3 ? double(n - 1) : 1.0;
    const double hideStep = 1.0 / span < 0.07 ? 1.0 / span : 0.07;
    const double revealStep = 1.7 / span < 0.16 ? 1.7 / span : 0.16;

    for (qsizetype i = 0; i < n; ++i)
        schedule.hideDelays.insert(entries[ranked[i].index].id, double(i) * hideStep);
    for (qsizetype j = 0; j < n; ++j)
        schedule.revealDelays.insert(entries[revealed[j].index].id, double(j) * revealStep);
    schedule.hideTime = hideStep * (n >= 2 ? double(n - 1) : 0.0) + kHideMilliseconds / 1000.0;
    return schedule;
}

FocusStage::FocusStage(QObject* attachee)
    : QObject(attachee)
    , m_attachee(attachee)
    , m_identity(QUuid::createUuid())
{
    if (awake) {
        watchItem();
        return;
    }
    m_waiting = static_cast<qsizetype>(waitingStages().size());
    waitingStages().push_back(this);
}

FocusStage::~FocusStage()
{
    if (m_waiting >= 0)
        forget();
    if (m_watch)
        m_watch->stages.removeOne(this);
    if (m_namesHost)
        --hostsNamed;
    if (m_stageHost)
        m_stageHost->leave(this);
    if (QQuickItem* target = item())
        setPlainLook(target, false);
}

FocusStage* FocusStage::qmlAttachedProperties(QObject* object)
{
    return new FocusStage(object);
}

FocusStage* FocusStage::of(const QObject* item)
{
    return qobject_cast<FocusStage*>(qmlAttachedPropertiesObject<FocusStage>(item, false));
}

void FocusStage::watchItem()
{
    if (QQuickItem* self = item()) {
        m_watch = FocusStageWatch::ensure(self);
        m_watch->stages.append(this);
    }
}

void FocusStage::forget()
{
    std::vector<FocusStage*>& waiting = waitingStages();
    waiting[static_cast<size_t>(m_waiting)] = nullptr;
    m_waiting = -1;
    // Not while they are being placed (the list is being walked).
    if (awake || ++waitingGone < 64 || 2 * waitingGone < waiting.size())
        return;
    std::erase(waiting, nullptr);
    for (size_t i = 0; i < waiting.size(); ++i)
        waiting[i]->m_waiting = static_cast<qsizetype>(i);
    waitingGone = 0;
}

void FocusStage::awaken()
{
    if (awake)
        return;
    awake = true;
    // Each is watched before any looks for its host, so each finds the
    // stages above it; answering may run QML that removes a waiting one.
    std::vector<FocusStage*>& waiting = waitingStages();
    for (FocusStage* stage : waiting) {
        if (stage)
            stage->watchItem();
    }
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (FocusStage* stage = waiting[i])
            stage->resolveStageHost();
    }
    for (FocusStage* stage : waiting) {
        if (stage)
            stage->m_waiting = -1;
    }
    waiting.clear();
    waiting.shrink_to_fit();
    waitingGone = 0;
}

FocusStageHost* FocusStage::stageHost() const
{
    awaken();
    return m_stageHost;
}

QQuickItem* FocusStage::item() const
{
    return qobject_cast<QQuickItem*>(m_attachee.data());
}

void FocusStage::makeMotion()
{
    // Made on the first switch: most staged items are built and destroyed
    // without ever moving.
    if (m_animation)
        return;
    m_delay = new QTimer(this);
    m_animation = new QVariantAnimation(this);
    m_delay->setSingleShot(true);
    m_delay->setTimerType(Qt::PreciseTimer);
    connect(m_delay, &QTimer::timeout, m_animation, [this] {
        m_animation->start();
        applyLook();
    });
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, &FocusStage::applyLook);
}

void FocusStage::stopMotion()
{
    if (!m_animation)
        return;
    m_delay->stop();
    m_animation->stop();
}

void FocusStage::setStaged(bool staged)
{
    if (staged == m_staged)
        return;
    m_staged = staged;
    emit stagedChanged();
    if (!awake)
        return;
    notifyDescendants();
    resolveStageHost();
}

QVariant FocusStage::revealGroup() const
{
    return m_group ? QVariant(*m_group) : QVariant();
}

void FocusStage::setRevealGroup(const QVariant& group)
{
    std::optional<int> value;
    if (group.isValid() && !group.isNull())
        value = group.toInt();
    if (value == m_group)
        return;
    m_group = value;
    emit revealGroupChanged();
    emit effectiveRevealGroupChanged();
    if (awake)
        notifyDescendants();
}

void FocusStage::resetRevealGroup()
{
    setRevealGroup(QVariant());
}

FocusStage* FocusStage::parentStage() const
{
    awaken();
    for (const FocusStageWatch* above = m_watch ? m_watch->above() : nullptr; above; above = above->above()) {
        for (FocusStage* stage : above->stages) {
            if (stage->staged())
                return stage;
        }
    }
    return nullptr;
}

QVariant FocusStage::effectiveRevealGroup() const
{
    const std::optional<int> group = effectiveGroup();
    return group ? QVariant(*group) : QVariant();
}

std::optional<int> FocusStage::effectiveGroup() const
{
    if (m_group)
        return m_group;
    const FocusStage* parent = parentStage();
    return parent ? parent->effectiveGroup() : std::nullopt;
}

void FocusStage::ancestryChanged()
{
    emit effectiveRevealGroupChanged();
    resolveStageHost();
}

void FocusStage::notifyDescendants()
{
    if (m_watch)
        m_watch->visitStages(false, [](FocusStage* stage) { emit stage->effectiveRevealGroupChanged(); });
}

void FocusStage::setHost(FocusStageHost* host)
{
    if (host == m_host)
        return;
    m_host = host;
    if (m_namesHost != (host != nullptr)) {
        m_namesHost = host != nullptr;
        hostsNamed += m_namesHost ? 1 : -1;
    }
    if (host)
        host->setStageItem(item());
    emit hostChanged();
    if (awake)
        resolveHostsBelow();
}

void FocusStage::resolveHostsBelow()
{
    if (m_watch)
        m_watch->visitStages(false, [](FocusStage* stage) { stage->resolveStageHost(); });
}

void FocusStage::resolveStageHost()
{
    FocusStageHost* found = nullptr;
    if (m_staged && hostsNamed > 0) {
        for (const FocusStageWatch* above = m_watch ? m_watch->above() : nullptr; above && !found; above = above->above()) {
            for (const FocusStage* stage : above->stages) {
                if (stage->m_host) {
                    found = stage->m_host;
                    break;
                }
            }
        }
    }
    if (found == m_stageHost)
        return;
    if (m_stageHost) {
        disconnect(m_stageHostConnection);
        m_stageHost->leave(this);
    }
    m_stageHost = found;
    stopMotion();
    if (found) {
        found->join(this);
        m_stageHostConnection = connect(found, &FocusStageHost::visibleChanged, this, &FocusStage::stageVisibilityChanged);
        // Joining a hidden stage draws hidden from the start, without animation.
        setProgress(found->isVisible() ? 1.0 : 0.0);
    } else {
        setProgress(1.0);
    }
    applyLook();
    emit stageHostChanged();
}

void FocusStage::stageVisibilityChanged()
{
    if (!m_stageHost)
        return;
    const bool visible = m_stageHost->isVisible();
    const FocusStageSchedule& schedule = m_stageHost->currentSchedule();
    const double delay = (visible ? schedule.revealDelays : schedule.hideDelays).value(identity(), 0.0);
    m_offStage = schedule.offStage.contains(identity());
    stopMotion();
    const double target = visible ? 1.0 : 0.0;
    if (m_progress == target) {
        applyLook();
        return;
    }
    makeMotion();
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(target);
    if (visible) {
        const QVariantMap spring = Motion::spring(0.7, 1.0);
        m_animation->setDuration(Motion::duration(spring));
        m_animation->setEasingCurve(Motion::easing(spring));
    } else {
        QEasingCurve easeIn(QEasingCurve::BezierSpline);
        easeIn.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
        m_animation->setDuration(kHideMilliseconds);
        m_animation->setEasingCurve(easeIn);
    }
    if (delay > 0 && std::isfinite(delay))
        m_delay->start(static_cast<int>(std::lround(std::min(delay, 60.0) * 1000.0)));
    else
        m_animation->start();
    applyLook();
}

void FocusStage::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
    applyLook();
}

void FocusStage::applyLook()
{
    QQuickItem* target = item();
    if (!target)
        return;
    const bool moving = m_animation && m_animation->state() == QAbstractAnimation::Running;
    // A view waiting for its turn in the wave still draws as it was: the
    // looks of a whole page made at once would hold the wave's first frame.
    const bool staged = m_stageHost && (m_progress < 1.0 || moving);
    QObject* layer = qvariant_cast<QObject*>(target->property("layer"));
    // An item that draws its own layer effect keeps it, and its own look.
    const bool ownLayer
        = !layer || (!m_layerOwned && (layer->property("enabled").toBool() || qvariant_cast<QQmlComponent*>(layer->property("effect"))));
    // The blur only while it shows: on the way, not near shown, and seen.
    bool blurred = staged && !ownLayer && moving && !m_offStage && m_progress > 0 && m_progress < kPlainLookFrom;
    if (!blurred && m_layerOwned)
        setLayerLook(target, false);
    if (blurred && !m_layerOwned) {
        setLayerLook(target, true);
        blurred = m_layerOwned;
    }
    setPlainLook(target, staged && !ownLayer && !blurred);
}

void FocusStage::setLayerLook(QQuickItem* target, bool on)
{
    QObject* layer = qvariant_cast<QObject*>(target->property("layer"));
    if (!layer)
        return;
    if (on) {
        QQmlEngine* engine = qmlEngine(target);
        QQmlComponent* look = engine ? lookComponent(engine) : nullptr;
        // Without the effect the plain look stands in.
        if (!look)
            return;
        layer->setProperty("effect", QVariant::fromValue(look));
        layer->setProperty("enabled", true);
        m_layerOwned = true;
    } else {
        layer->setProperty("enabled", false);
        layer->setProperty("effect", QVariant::fromValue<QQmlComponent*>(nullptr));
        m_layerOwned = false;
    }
}

void FocusStage::setPlainLook(QQuickItem* target, bool on)
{
    if (on == m_plainOwned) {
        writePlainLook();
        return;
    }
    if (on) {
        m_givenOpacity = target->opacity();
        m_givenScale = target->scale();
        m_plainOwned = true;
        // What the item is given meanwhile (a binding, an animation of its
        // own) is what comes back, and draws faded as long as the look does.
        m_opacityConnection = connect(target, &QQuickItem::opacityChanged, this, [this] {
            if (QQuickItem* changed = item(); changed && !m_writingPlain) {
                m_givenOpacity = changed->opacity();
                writePlainLook();
            }
        });
        m_scaleConnection = connect(target, &QQuickItem::scaleChanged, this, [this] {
            if (QQuickItem* changed = item(); changed && !m_writingPlain) {
                m_givenScale = changed->scale();
                writePlainLook();
            }
        });
        writePlainLook();
        return;
    }
    disconnect(m_opacityConnection);
    disconnect(m_scaleConnection);
    m_plainOwned = false;
    // The setters themselves: a write through the property system would
    // run a Behavior the item may have on them.
    m_writingPlain = true;
    target->setOpacity(m_givenOpacity);
    target->setScale(m_givenScale);
    m_writingPlain = false;
}

void FocusStage::writePlainLook()
{
    QQuickItem* target = item();
    if (!target || !m_plainOwned)
        return;
    m_writingPlain = true;
    target->setOpacity(m_givenOpacity * std::clamp(m_progress, 0.0, 1.0));
    target->setScale(m_givenScale * (0.96 + 0.04 * m_progress));
    m_writingPlain = false;
}

FocusStageHost::FocusStageHost(QObject* parent)
    : QObject(parent)
{ }

FocusStageHost::~FocusStageHost() = default;

void FocusStageHost::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // Every stage is in place before any hides or shows.
    FocusStage::awaken();
    m_visible = visible;
    emit visibleChanged();
}

void FocusStageHost::setSchedule(FocusStageSchedule schedule)
{
    m_schedule = std::move(schedule);
}

void FocusStageHost::setStageItem(QQuickItem* item)
{
    if (item == m_stageItem)
        return;
    m_stageItem = item;
    emit stageItemChanged();
}

void FocusStageHost::join(FocusStage* stage)
{
    m_members.removeIf([](const QPointer<FocusStage>& member) { return member.isNull(); });
    if (!m_members.contains(stage))
        m_members << stage;
}

void FocusStageHost::leave(FocusStage* stage)
{
    m_members.removeIf([stage](const QPointer<FocusStage>& member) { return member.isNull() || member == stage; });
}

FocusStageRegistry FocusStageHost::registry() const
{
    FocusStage::awaken();
    FocusStageRegistry registry;
    QQuickItem* root = m_stageItem;
    if (root)
        registry.bounds = QRectF(0, 0, root->width(), root->height());
    registry.entries.reserve(m_members.size());
    for (const QPointer<FocusStage>& member : m_members) {
        if (!member || !member->staged() || member->stageHost() != this)
            continue;
        QQuickItem* item = member->item();
        if (!item)
            continue;
        FocusStageRegistry::Entry entry;
        entry.id = member->identity();
        // An item not shown, or outside this stage's tree, is off stage.
        if (root && item->isVisible() && root->isAncestorOf(item))
            entry.frame = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
        if (const FocusStage* parent = member->parentStage())
            entry.parent = parent->identity();
        entry.revealGroup = member->effectiveGroup();
        registry.entries << entry;
    }
    return registry;
}

QVariantMap FocusStageHost::scheduleMap() const
{
    const FocusStageSchedule computed = schedule();
    const auto toMap = [](const QHash<QString, double>& delays) {
        QVariantMap map;
        for (auto it = delays.begin(); it != delays.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };
    return { { QStringLiteral("hideDelays"), toMap(computed.hideDelays) }, { QStringLiteral("revealDelays"), toMap(computed.revealDelays) },
        { QStringLiteral("hideTime"), computed.hideTime } };
}

FocusStageLook::FocusStageLook(QQuickItem* parent)
    : QQuickItem(parent)
{ }

void FocusStageLook::setSource(QObject* source)
{
    if (source == m_source)
        return;
    m_source = source;
    // The layer hands over a texture source whose `sourceItem` is the staged item.
    QObject* staged = source ? qvariant_cast<QObject*>(source->property("sourceItem")) : nullptr;
    disconnect(m_connection);
    m_stage = FocusStage::of(staged ? staged : source);
    if (m_stage)
        m_connection = connect(m_stage, &FocusStage::progressChanged, this, &FocusStageLook::progressChanged);
    emit sourceChanged();
    emit progressChanged();
}

} // namespace vantle

#include "moc_FocusStage.cpp"
