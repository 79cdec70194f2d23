#pragma once

#include "CoreModels/ItemRef.h"
#include "CoreModels/VantleError.h"

namespace vantle {

// The change was made in the user's data, but recording it in the activity
// log failed afterwards, so it cannot be undone from there. Thrown instead of
// the bare cause so the caller never reports a change that stands as if
// nothing had happened.
class UnrecordedChangeError : public VantleError
{
public:
    UnrecordedChangeError(ItemRef item, QString summary, QString cause);

    [[nodiscard]] const ItemRef& item() const { return m_item; }
    // The summary the entry would have had.
    [[nodiscard]] const QString& summary() const { return m_summary; }
    [[nodiscard]] const QString& cause() const { return m_cause; }

    [[nodiscard]] QString errorDescription() const override;

protected:
    [[nodiscard]] QString detailedDescription() const override;

private:
    ItemRef m_item;
    QString m_summary;
    QString m_cause;
};

} // namespace vantle
