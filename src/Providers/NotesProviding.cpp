/*
 * Default cloud sync requests that finish at once and do nothing.
 */
#include "Providers/NotesProviding.h"

namespace vantle {

QCoro::Task<void> NotesProviding::requestCloudSync()
{
    co_return;
}

QCoro::Task<void> NotesProviding::flushCloudSync()
{
    co_return;
}

} // namespace vantle
