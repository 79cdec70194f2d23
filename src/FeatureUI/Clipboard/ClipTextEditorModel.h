#pragma once

#include "Persistence/ClipboardItem.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace vantle {

class ClipboardHistory;
class MinuteClock;

// The state of the clip text editor sheet: editing one text clip, or typing
// a new one. Save writes through the history and asks to close only when
// the write went through; otherwise the sheet stays with its text.
class ClipTextEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("FeatureUI/Clipboard/ClipboardHistory.h")

    Q_PROPERTY(vantle::ClipboardHistory* history READ history WRITE setHistory NOTIFY targetChanged FINAL)
    // 0 for a new clip, else the id of the text clip edited.
    Q_PROPERTY(double clipID READ clipIDValue WRITE setClipIDValue NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString targetID READ targetID NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY targetChanged FINAL)
    // Refreshed on every minute of the history's clock.
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY sourceTextChanged FINAL)
    Q_PROPERTY(QString sourceBundleID READ sourceBundleID NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY textChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged FINAL)
    // A clip longer than a text area lays out at once is shown, not edited:
    // its start, a line that says why, and copy and delete in place of Save.
    Q_PROPERTY(bool isTooLong READ isTooLong NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString preview READ preview NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString tooLongText READ tooLongText NOTIFY targetChanged FINAL)

public:
    // The longest text edited in place (UTF-16 code units), and how much of
    // a longer one is shown.
    static constexpr qsizetype kEditableLength = 100'000;
    static constexpr qsizetype kPreviewLength = 2'000;

    explicit ClipTextEditorModel(QObject* parent = nullptr);
    ~ClipTextEditorModel() override;

    [[nodiscard]] ClipboardHistory* history() const { return m_history; }
    void setHistory(ClipboardHistory* history);
    [[nodiscard]] qint64 clipID() const { return m_clipID; }
    void setClipID(qint64 id);
    [[nodiscard]] double clipIDValue() const { return double(m_clipID); }
    void setClipIDValue(double id) { setClipID(qint64(id)); }
    [[nodiscard]] QString targetID() const;
    [[nodiscard]] bool isCreating() const { return !m_item; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString sourceText() const;
    [[nodiscard]] QString sourceBundleID() const;
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] bool isTooLong() const { return m_item && m_item->text.size() > kEditableLength; }
    [[nodiscard]] QString preview() const;
    [[nodiscard]] QString tooLongText() const;

    // For a clip too long to edit: copies it, or deletes it, and closes.
    Q_INVOKABLE void copyClip();
    Q_INVOKABLE void deleteClip();

    // Writes when the text can be saved; closeRequested follows a write that
    // went through.
    Q_INVOKABLE void save();

signals:
    void targetChanged();
    void textChanged();
    void savingChanged();
    void closeRequested();
    void saveFailed();
    void sourceTextChanged();

private:
    void capture();

    QPointer<ClipboardHistory> m_history;
    std::unique_ptr<MinuteClock> m_minutes;
    qint64 m_clipID = 0;
    std::optional<ClipboardItem> m_item;
    QString m_text;
    bool m_saving = false;
};

} // namespace vantle
