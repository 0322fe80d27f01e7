// The three exports through which a host runs the library. No exception passes them.
#include <memory>

#include "engine/workspace.h"
#include "multizone/run.h"
#include "qel/qel.h"

/// The host's opaque handle.
struct CBerakning {
    qel::CBerakning m_workspace;
};

int QEL_create(CBerakning** out) {
    if (!out) return QEL_CREATE_FAILED;
    try {
        *out = std::make_unique<CBerakning>().release();
        return QEL_OK;
    } catch (...) {
        return QEL_CREATE_FAILED;
    }
}

int QEL_run(CBerakning* handle, const char* path) {
    if (!handle) return QEL_NO_HANDLE;
    return qel::Run(handle->m_workspace, path ? path : "");
}

void QEL_destroy(CBerakning* handle) {
    const std::unique_ptr<CBerakning> owner(handle);
}
