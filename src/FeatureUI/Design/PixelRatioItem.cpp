#include "FeatureUI/Design/PixelRatioItem.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

namespace vantle {

namespace {

qreal primaryRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// One per window, its child: follows the window onto each screen and the
// screen's own changes of scale, and tells every item in the window at once.
class WindowRatioFollower : public QObject
{
    Q_OBJECT

public:
    static WindowRatioFollower* of(QQuickWindow* window)
    {
        auto& followers = all();
        const auto found = followers.constFind(window);
        if (found != followers.cend())
            return *found;
        auto* follower = new WindowRatioFollower(window);
        followers.insert(window, follower);
        return follower;
    }

    ~WindowRatioFollower() override { all().remove(m_window); }

    [[nodiscard]] qreal ratio() const { return m_ratio; }

signals:
    void ratioChanged(qreal ratio);

private:
    explicit WindowRatioFollower(QQuickWindow* window)
        : QObject(window)
        , m_window(window)
        , m_ratio(window->effectiveDevicePixelRatio())
    {
        connect(window, &QWindow::screenChanged, this, &WindowRatioFollower::followScreen);
        followScreen(window->screen());
    }

    // Keyed by the window's address; the follower goes with its window.
    static QHash<const QQuickWindow*, WindowRatioFollower*>& all()
    {
        static QHash<const QQuickWindow*, WindowRatioFollower*> followers;
        return followers;
    }

    void followScreen(QScreen* screen)
    {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (screen) {
            // A screen's scale has no signal of its own: a change of it
            // changes the dots per inch, which the window follows too.
            connect(screen, &QScreen::physicalDotsPerInchChanged, this, &WindowRatioFollower::update);
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &WindowRatioFollower::update);
        }
        update();
    }

    void update()
    {
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        if (qFuzzyCompare(ratio, m_ratio))
            return;
        m_ratio = ratio;
        emit ratioChanged(ratio);
    }

    const QQuickWindow* m_window;
    QPointer<QScreen> m_screen;
    qreal m_ratio;
};

} // namespace

PixelRatioItem::PixelRatioItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_ratio(primaryRatio())
{ }

void PixelRatioItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        follow(data.window);
    QQuickItem::itemChange(change, data);
}

void PixelRatioItem::follow(QQuickWindow* window)
{
    // A connection's own handle lets it go without a search of the follower's list.
    disconnect(m_following);
    if (!window) {
        m_following = {};
        return;
    }
    const auto* follower = WindowRatioFollower::of(window);
    m_following = connect(follower, &WindowRatioFollower::ratioChanged, this, &PixelRatioItem::setRatio);
    setRatio(follower->ratio());
}

void PixelRatioItem::setRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    emit devicePixelRatioChanged();
}

} // namespace vantle

#include "PixelRatioItem.moc"

#include "moc_PixelRatioItem.cpp"
