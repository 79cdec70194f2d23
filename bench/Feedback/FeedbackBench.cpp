#include "../ProcessTime.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Feedback/FeedbackScreenshot.h"
#include "FeatureUI/Feedback/FeedbackText.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// A Retina-sized screenshot: gradients and flat shapes, as screens show.
QByteArray largeScreenshotPng()
{
    QImage image(5120, 2880, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 5120, 2880);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(220, 120, 160));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv((i * 37) % 360, 120, 240));
        painter.drawRoundedRect(QRectF(100 + (i % 8) * 600, 100 + (i / 8) * 540, 520, 420), 30, 30);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The conversion against a bare scaled decode and one JPEG encode of the
// same PNG, in turns (the goal: "cpu_ratio" at most 1.3).
void BM_FeedbackScreenshotVersusBareEncode(benchmark::State& state)
{
    const QByteArray png = largeScreenshotPng();
    bench::TimedSide ours;
    bench::TimedSide raw;
    for (auto _ : state) {
        raw.time([&] {
            QBuffer source;
            source.setData(png);
            source.open(QIODevice::ReadOnly);
            QImageReader reader(&source);
            reader.setScaledSize(QSize(2560, 1440));
            const QImage image = reader.read();
            QByteArray jpeg;
            QBuffer out(&jpeg);
            out.open(QIODevice::WriteOnly);
            QImageWriter writer(&out, "jpeg");
            writer.setQuality(82);
            writer.write(image);
            benchmark::DoNotOptimize(jpeg.size());
        });
        state.SetIterationTime(ours.time([&] { benchmark::DoNotOptimize(FeedbackScreenshot::load(png).data.size()); }));
    }
    bench::reportInTurns(state, "screenshot", ours, raw);
}
BENCHMARK(BM_FeedbackScreenshotVersusBareEncode)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// One keystroke in a full description (5,000 characters, some of several
// code points): the model clips the typed text and reads it back (the goal:
// within one frame, 16.7 ms).
void BM_FeedbackDescriptionKeystroke(benchmark::State& state)
{
    QString text;
    for (int i = 0; text.size() < 20000 && i < 5000; ++i)
        text += (i % 50 == 0) ? QStringLiteral("\U0001F44D\U0001F3FD") : QString(QChar(u'a' + i % 26));
    FeedbackModel model(FeedbackClient(std::nullopt, nullptr, std::nullopt, QString()));
    model.setDetails(text);
    int turn = 0;
    for (auto _ : state) {
        // Typing one more character into the middle of the full text.
        QString typed = model.details();
        typed.insert(2500 + turn++ % 10, u'x');
        model.setDetails(typed);
        benchmark::DoNotOptimize(model.details().size());
    }
}
BENCHMARK(BM_FeedbackDescriptionKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
