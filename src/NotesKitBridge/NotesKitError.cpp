#include "NotesKitBridge/NotesKitError.h"

#include "NotesKitBridge/NotesLibraryError.h"

namespace vantle {

NotesKitError NotesKitError::map(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const NotesKitError& kitError) {
        return kitError;
    } catch (const NotesLibraryError& libraryError) {
        switch (libraryError.code()) {
        case NotesLibraryError::unavailable:
            return unavailable(libraryError.message());
        case NotesLibraryError::notFound:
            return notFound();
        case NotesLibraryError::locked:
            return locked();
        case NotesLibraryError::notEditable:
            return notEditable(libraryError.message());
        case NotesLibraryError::conflict:
            return conflict();
        default:
            return failed(libraryError.message());
        }
    } catch (const VantleError& other) {
        return failed(other.errorDescription());
    } catch (const std::exception& other) {
        return failed(QString::fromUtf8(other.what()));
    } catch (...) {
        return failed(QStringLiteral("Unknown error"));
    }
}

} // namespace vantle
