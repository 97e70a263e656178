#include "navigation/MOD0709.h"

QString zonderleestekens(const QString& tekst) {
    QString kopie = tekst;
    kopie.remove(QLatin1Char(' ')).remove(QLatin1Char('?')).remove(QLatin1Char('.'));
    return kopie;
}
