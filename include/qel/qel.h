/* qelcore: hourly simulation of a building's energy use. This header is valid C and C++. */
#ifndef QEL_QEL_H
#define QEL_QEL_H

#if defined(__GNUC__)
#define QEL_API __attribute__((visibility("default")))
#else
#define QEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/** A calculation workspace. It serves one run at a time; separate handles may run on separate threads. */
typedef struct CBerakning CBerakning;

/** What QEL_create and QEL_run return. After a failed run, the messages file has the cause. */
enum QEL_ReturnCode {
    QEL_OK = 0,                 /**< success; the result files are written */
    QEL_NO_HANDLE = 1,          /**< the handle is null; nothing was done */
    QEL_OUT_OF_MEMORY = 2,      /**< memory ran out */
    QEL_INTERNAL_ERROR = 4,     /**< a fault in the library */
    QEL_RUN_FAILED = 6,         /**< the input could not be read, or the calculation failed */
    QEL_RESULT_NOT_WRITTEN = 7, /**< a result file could not be written */
    QEL_CREATE_FAILED = 8,      /**< no workspace could be made */
    QEL_INPUT_REJECTED = 9      /**< the input check found errors */
};

/** Makes a workspace and stores it in *out. Returns QEL_OK, or QEL_CREATE_FAILED with *out untouched. */
QEL_API int QEL_create(CBerakning** out);

/**
 * Carries out the run that the XML run file at `path` describes, and returns a QEL_ReturnCode.
 * Relative paths, here and inside the input files, resolve against the working directory.
 */
QEL_API int QEL_run(CBerakning* handle, const char* path);

/** Deletes a workspace. A null handle is ignored. */
QEL_API void QEL_destroy(CBerakning* handle);

#ifdef __cplusplus
}
#endif

#endif
