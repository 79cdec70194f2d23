#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

namespace vantle {

class Clock;

// The lanes and packets of the local data-flow diagram, painted in one pass:
// two dotted lanes per app with their chevrons, and a read and a write packet
// on them, each stamped from one of five packet images made once per colour
// and pixel ratio (the app's read packet, "plus", "pencil"), shadow included.
// The lanes never move, so they are drawn once per size, colour and pixel
// ratio into an image that each frame copies.
// The time comes from the injected clock at each advance(), so the picture
// is a function of the clock alone; while `animated` is false it is the
// still picture (reads 30 % along, "plus" writes 35 % back, no pulses).
class DataFlowLanes : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged FINAL)
    // The apps' read lanes and packets, top to bottom.
    Q_PROPERTY(QVariantList readColors READ readColors WRITE setReadColors NOTIFY colorsChanged FINAL)
    // The write lanes and the "plus" and "pencil" packets.
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(double time READ time NOTIFY timeChanged FINAL)
    // Each app's glows now: its panel row on reads, its node on writes.
    Q_PROPERTY(QVariantList readPulses READ readPulses NOTIFY timeChanged FINAL)
    Q_PROPERTY(QVariantList writePulses READ writePulses NOTIFY timeChanged FINAL)

public:
    static constexpr double kPacketSide = 18;

    explicit DataFlowLanes(QQuickItem* parent = nullptr);
    ~DataFlowLanes() override;

    // The clock advance() reads; the views' clock when none is set.
    void setClock(std::shared_ptr<Clock> clock);

    [[nodiscard]] bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    [[nodiscard]] QVariantList readColors() const;
    void setReadColors(const QVariantList& colors);
    [[nodiscard]] QColor accent() const { return m_accent; }
    void setAccent(const QColor& accent);
    [[nodiscard]] double time() const { return m_time; }
    [[nodiscard]] QVariantList readPulses() const;
    [[nodiscard]] QVariantList writePulses() const;

    // Reads the clock and repaints when the time moved.
    Q_INVOKABLE void advance();

    void paint(QPainter* painter) override;

signals:
    void animatedChanged();
    void colorsChanged();
    void timeChanged();

private:
    enum Packet { read0, read1, read2, plus, pencil, packetCount };

    void preparePackets(qreal pixelRatio);
    void prepareLanes(qreal pixelRatio);
    void stamp(QPainter& painter, Packet packet, QPointF centre, double progress) const;

    std::shared_ptr<Clock> m_clock;
    bool m_animated = true;
    std::array<QColor, 3> m_readColors;
    QColor m_accent;
    double m_time = 0;
    // Made again when a colour or the pixel ratio changes; a null image is a
    // symbol that could not be resolved, which is skipped.
    std::array<QImage, packetCount> m_packets;
    std::optional<qreal> m_packetRatio;
    QImage m_lanes; // null: to be drawn again
    QSizeF m_lanesSize;
};

} // namespace vantle
