#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vantle {

// The staging of page parts for focus mode's switch, attached to any item:
// `FocusStage.staged: true` makes the item one staged piece,
// `FocusStage.revealGroup` gives it a group of its own (unset: none). Its
// effective group is its own, else the one of the nearest staged ancestor
// item; that ancestor is its `parentStage`. Each staged item has a stable
// identity for its lifetime. With no owner registered above it (the main
// window's focus switch), a stage changes nothing about how the item draws.
class FocusStage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FocusStage is an attached type")
    QML_ATTACHED(FocusStage)

    Q_PROPERTY(bool staged READ staged WRITE setStaged NOTIFY stagedChanged FINAL)
    Q_PROPERTY(QVariant revealGroup READ revealGroup WRITE setRevealGroup RESET resetRevealGroup NOTIFY revealGroupChanged FINAL)
    Q_PROPERTY(QVariant effectiveRevealGroup READ effectiveRevealGroup NOTIFY effectiveRevealGroupChanged FINAL)
    Q_PROPERTY(vantle::FocusStage* parentStage READ parentStage NOTIFY effectiveRevealGroupChanged FINAL)
    Q_PROPERTY(QString identity READ identity CONSTANT FINAL)

public:
    explicit FocusStage(QObject* attachee);
    static FocusStage* qmlAttachedProperties(QObject* object);
    // The stage attached to `item`, if any (never creates one).
    [[nodiscard]] static FocusStage* of(const QObject* item);

    [[nodiscard]] bool staged() const { return m_staged; }
    void setStaged(bool staged);
    [[nodiscard]] QVariant revealGroup() const;
    void setRevealGroup(const QVariant& group);
    void resetRevealGroup();
    [[nodiscard]] QVariant effectiveRevealGroup() const;
    [[nodiscard]] FocusStage* parentStage() const;
    [[nodiscard]] QString identity() const { return m_identity.toString(QUuid::WithoutBraces); }
    [[nodiscard]] QQuickItem* item() const;

signals:
    void stagedChanged();
    void revealGroupChanged();
    void effectiveRevealGroupChanged();

private:
    void watchAncestors();
    void notifyDescendants();

    QPointer<QObject> m_attachee;
    bool m_staged = false;
    std::optional<int> m_group;
    QUuid m_identity;
    QList<QMetaObject::Connection> m_ancestorConnections;
};

} // namespace vantle
