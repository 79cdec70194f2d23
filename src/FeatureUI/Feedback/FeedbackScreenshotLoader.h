#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class FeedbackModel;

// One presentation of a sent report's screenshot: asks the model once,
// when complete, and shows the image or the failure's text. A result that
// arrives after the loader is gone (the sheet closed) goes nowhere.
class FeedbackScreenshotLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(vantle::FeedbackModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(QString entryID READ entryID WRITE setEntryID NOTIFY entryIDChanged FINAL)
    Q_PROPERTY(QString source READ source NOTIFY finished FINAL)
    Q_PROPERTY(QString error READ error NOTIFY finished FINAL)
    Q_MOC_INCLUDE("FeatureUI/Feedback/FeedbackModel.h")

public:
    explicit FeedbackScreenshotLoader(QObject* parent = nullptr);

    [[nodiscard]] FeedbackModel* model() const { return m_model; }
    void setModel(FeedbackModel* model);
    [[nodiscard]] const QString& entryID() const { return m_entryID; }
    void setEntryID(const QString& entryID);
    [[nodiscard]] const QString& source() const { return m_source; }
    [[nodiscard]] const QString& error() const { return m_error; }

    void classBegin() override { }
    void componentComplete() override;

signals:
    void modelChanged();
    void entryIDChanged();
    void finished();

private:
    QPointer<FeedbackModel> m_model;
    QString m_entryID;
    QString m_source;
    QString m_error;
    bool m_started = false;
};

} // namespace vantle
