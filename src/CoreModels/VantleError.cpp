/*
 * Keeps the log text in m_what, so the pointer what() returns stays valid after the call.
 */
#include "CoreModels/VantleError.h"

namespace vantle {

const char* VantleError::what() const noexcept
{
    try {
        if (m_what.empty())
            m_what = detailedDescription().toStdString();
    } catch (...) {
        return "vantle error";
    }
    return m_what.c_str();
}

} // namespace vantle
