#include "TFixCriticalSection.h"

TFixCriticalSection& secaoCriticaEtiquetas() {
    static TFixCriticalSection secao;
    return secao;
}
