#include "Platform/Updates/UpdaterBackend.h"

namespace vantle { }

#include "moc_UpdaterBackend.cpp"
