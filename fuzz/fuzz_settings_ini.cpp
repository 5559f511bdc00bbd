// The settings file's INI reader: any bytes read without fault, and a file written with values
// Windows-1252 can hold (without line breaks or outer blanks) reads back to those values,
// whatever the case of the section and key names.
#include "FuzzSupport.h"
#include "files/SettingsFile.h"

namespace {

QString iniSafe(QString value)
{
    value.remove(u'\r').remove(u'\n').remove(QChar(0));
    return value.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        (void)ParseSettingsIni(Fuzz::bytes(in.ConsumeRemainingBytesAsString()));
        return 0;
    }
    const QString values[5] = {iniSafe(Fuzz::wireText(in)), iniSafe(Fuzz::wireText(in)), iniSafe(Fuzz::wireText(in)),
                               iniSafe(Fuzz::wireText(in)), iniSafe(Fuzz::wireText(in))};
    const bool upper = in.ConsumeBool();
    const char* keys[5] = {"webserver", "dbhostname", "dbdatabase", "dbusername", "dbpassword"};
    QByteArray file = upper ? "[SETTINGS]\r\n" : "[Settings]\r\n";
    for (int i = 0; i < 5; ++i) {
        const QByteArray key = upper ? QByteArray(keys[i]).toUpper() : QByteArray(keys[i]);
        file += key + '=' + *Windows1252::encode(values[i]) + "\r\n";
    }
    const auto s = ParseSettingsIni(file);
    FUZZ_CHECK(s.has_value());
    FUZZ_CHECK(s->webserver == values[0] && s->dbhostname == values[1] && s->dbdatabase == values[2] &&
               s->dbusername == values[3] && s->dbpassword == values[4]);
    return 0;
}
