/* A host in plain C, built against the installed library. */
#include <qel/numeric.h>
#include <qel/qel.h>

int main(int argc, char** argv) {
    const double zero[2] = {0, 0};
    double one[2] = {0, 0};
    CBerakning* handle = 0;
    int code;

    CCOSH(one, zero);
    if (argc != 2 || one[0] != 1) return 100;

    code = QEL_create(&handle);
    if (code == QEL_OK) code = QEL_run(handle, argv[1]);
    QEL_destroy(handle);
    return code;
}
