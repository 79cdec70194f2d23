#pragma once

#include "NotchKit/NotchContext.h"
#include "NotchKit/NotchPanelSurface.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

// The numbers the notch content view draws with, from the context and the
// theme's radii: the silhouette's body, corners and ears, and whether the
// expanded content is revealed. Each state change hides the content at
// once; an expansion reveals it after `revealDelay` (half the theme's expand
// duration), so a collapse before that leaves it hidden.
class NotchContentLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotchContext context READ context WRITE setContext NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double mediumCornerRadius READ mediumCornerRadius WRITE setMediumCornerRadius NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double collapsedCornerRadius READ collapsedCornerRadius WRITE setCollapsedCornerRadius NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double expandedCornerRadius READ expandedCornerRadius WRITE setExpandedCornerRadius NOTIFY layoutChanged FINAL)
    // Milliseconds between an expansion and the content's fade-in.
    Q_PROPERTY(double revealDelay READ revealDelay WRITE setRevealDelay NOTIFY revealDelayChanged FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double bodyWidth READ bodyWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double bodyHeight READ bodyHeight NOTIFY layoutChanged FINAL)
    // The expanded body's size in either state: the content is made at it,
    // also while the pointer dwells on the collapsed notch.
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double earRadius READ earRadius NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double bottomCornerRadius READ bottomCornerRadius NOTIFY layoutChanged FINAL)
    // The stack the silhouette sits in: the body plus an ear on each side.
    Q_PROPERTY(double frameWidth READ frameWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showsAccessory READ showsAccessory NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool contentVisible READ contentVisible NOTIFY contentVisibleChanged FINAL)

public:
    explicit NotchContentLayout(QObject* parent = nullptr);
    // `makeTimer` replaces the precise timer of the reveal (tests).
    NotchContentLayout(NotchTimerFactory makeTimer, QObject* parent);

    [[nodiscard]] const NotchContext& context() const { return m_context; }
    void setContext(const NotchContext& context);
    [[nodiscard]] double mediumCornerRadius() const { return m_medium; }
    void setMediumCornerRadius(double radius);
    [[nodiscard]] double collapsedCornerRadius() const { return m_collapsedRadius; }
    void setCollapsedCornerRadius(double radius);
    [[nodiscard]] double expandedCornerRadius() const { return m_expandedRadius; }
    void setExpandedCornerRadius(double radius);
    [[nodiscard]] double revealDelay() const { return m_revealDelay; }
    void setRevealDelay(double milliseconds);

    [[nodiscard]] bool expanded() const { return m_context.expanded(); }
    [[nodiscard]] double contentWidth() const;
    [[nodiscard]] double contentHeight() const;
    [[nodiscard]] double bodyWidth() const;
    [[nodiscard]] double bodyHeight() const;
    [[nodiscard]] double earRadius() const;
    [[nodiscard]] double bottomCornerRadius() const;
    [[nodiscard]] double frameWidth() const { return bodyWidth() + 2 * earRadius(); }
    [[nodiscard]] bool showsAccessory() const { return !expanded() && m_context.collapsedAccessoryWidth > 0; }
    [[nodiscard]] bool contentVisible() const { return m_contentVisible; }

signals:
    void layoutChanged();
    void revealDelayChanged();
    void contentVisibleChanged();

private:
    void reveal();
    void setContentVisible(bool visible);

    NotchContext m_context;
    bool m_hasContext = false;
    double m_medium = 0;
    double m_collapsedRadius = 0;
    double m_expandedRadius = 0;
    double m_revealDelay = 0;
    bool m_contentVisible = false;
    std::unique_ptr<NotchTimer> m_revealTimer;
};

} // namespace vantle
