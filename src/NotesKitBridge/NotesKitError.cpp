/*
 * Converts any caught exception into the one error type of the note writes, keeping the kind where
 * a matching one exists and otherwise falling back to a failure with a message.
 */
#include "NotesKitBridge/NotesKitError.h"

#include "NotesKitBridge/NotesLibraryError.h"

namespace vantle {

NotesKitError NotesKitError::map(std::exception_ptr error)
{
    // Handlers are tried from top to bottom: NotesKitError is itself a VantleError, so it must
    // come first or its kind would be lost. The pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const NotesKitError& kitError) {
        return kitError;
    } catch (const NotesLibraryError& libraryError) {
        switch (libraryError.kind()) {
        case Kind::unavailable:
            return unavailable(libraryError.message());
        case Kind::notFound:
            return notFound();
        case Kind::locked:
            return locked();
        case Kind::notEditable:
            return notEditable(libraryError.message());
        case Kind::conflict:
            return conflict();
        case Kind::failed:
            break;
        }
        return failed(libraryError.message());
    } catch (const VantleError& other) {
        return failed(other.errorDescription());
    } catch (const std::exception& other) {
        return failed(QString::fromUtf8(other.what()));
    } catch (...) {
        return failed(QStringLiteral("Unknown error"));
    }
}

} // namespace vantle
