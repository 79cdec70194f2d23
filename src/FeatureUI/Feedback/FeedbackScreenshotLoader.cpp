/*
 * Fetches the screenshot of one report entry through a coroutine and publishes either an image
 * provider address or an error text with one signal. Completing the component starts the
 * coroutine, whose callback writes both results into the loader before it signals.
 */
#include "FeatureUI/Feedback/FeedbackScreenshotLoader.h"

#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "Platform/CapturedTask.h"

namespace vantle {

namespace {

// Takes its arguments by value because the coroutine frame outlives the call that started it;
// references could dangle after the first suspension.
QCoro::Task<void> load(QPointer<FeedbackScreenshotLoader> self, QPointer<FeedbackModel> model, QString entryID,
    std::function<void(FeedbackScreenshotLoader&, QString, QString)> done)
{
    QCoro::Task<QImage> fetching = model->screenshotImage(entryID);
    Captured<QImage> image = co_await captured(std::move(fetching));
    // The loader can be destroyed while the fetch is suspended, so it is tested before the
    // callback dereferences it.
    if (!self)
        co_return;
    if (image) {
        done(*self, FeedbackImageProvider::source(QStringLiteral("entry/") + entryID), {});
        co_return;
    }
    QString text;
    try {
        image.rethrow();
    } catch (const VantleError& error) {
        text = error.errorDescription();
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    }
    done(*self, {}, text);
}

} // namespace

FeedbackScreenshotLoader::FeedbackScreenshotLoader(QObject* parent)
    : QObject(parent)
{ }

void FeedbackScreenshotLoader::setModel(FeedbackModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void FeedbackScreenshotLoader::setEntryID(const QString& entryID)
{
    if (m_entryID == entryID)
        return;
    m_entryID = entryID;
    emit entryIDChanged();
}

void FeedbackScreenshotLoader::componentComplete()
{
    // Model and entry must both be set by now: the setters start no fetch themselves.
    if (m_started || !m_model || m_entryID.isEmpty())
        return;
    m_started = true;
    load(QPointer(this), m_model, m_entryID, [](FeedbackScreenshotLoader& loader, QString source, QString error) {
        loader.m_source = std::move(source);
        loader.m_error = std::move(error);
        emit loader.finished();
    });
}

} // namespace vantle

#include "moc_FeedbackScreenshotLoader.cpp"
