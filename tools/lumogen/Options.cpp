// SPDX-License-Identifier: GPL-3.0-or-later
#include "Options.h"

#include "LumoFormat.h"

#include <QRegularExpression>

namespace {

// Turns the generator's text options into the structs of Options.h and checks their ranges. The
// parsers may have filled part of the result before they fail, so it is usable only after they
// return true. parseCodecChange() hands the part after '=' to parseVideoSpec(), which starts from
// defaults for the stream and codec and lets the fields override them. parseDamage() leaves
// members it does not parse untouched, so it expects a freshly constructed Damage.
struct NamedColor {
    const char *name;
    uint8_t y, u, v;
};

// Limited-range BT.601 values, far apart so decoded pictures are easy to tell apart.
const NamedColor kColors[] = {
    {"red", 81, 90, 240},     {"green", 145, 54, 34},    {"blue", 41, 240, 110},
    {"yellow", 210, 16, 146}, {"cyan", 170, 166, 16},    {"magenta", 106, 202, 222},
    {"white", 235, 128, 128}, {"black", 16, 128, 128},   {"grey", 126, 128, 128},
};

// Indexed by stream number; audio (3) has no entry, so parseVideoSpec() must be called with 0 to
// 2.
const char *kDefaultColor[3] = {"red", "green", "blue"};

bool setColor(const QString &name, VideoSpec *spec, QString *error)
{
    // Names are compared with case, so "Red" matches nothing here and ends as an unknown colour.
    for (const NamedColor &c : kColors) {
        if (name == QLatin1String(c.name)) {
            spec->y = c.y;
            spec->u = c.u;
            spec->v = c.v;
            spec->colorName = name;
            return true;
        }
    }
    // Y/U/V given directly, e.g. 81/90/240.
    const QStringList parts = name.split('/');
    if (parts.size() == 3) {
        int values[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            values[i] = parts[i].toInt(&ok);
            if (!ok || values[i] < 0 || values[i] > 255) {
                *error = QStringLiteral("bad colour value: %1").arg(name);
                return false;
            }
        }
        // The spec is touched once all three values have passed, so a rejected colour leaves it
        // unchanged.
        spec->y = uint8_t(values[0]);
        spec->u = uint8_t(values[1]);
        spec->v = uint8_t(values[2]);
        spec->colorName = name;
        return true;
    }
    *error = QStringLiteral("unknown colour: %1").arg(name);
    return false;
}

bool sizeAllowed(const VideoSpec &spec)
{
    // Both sides must be even because the chroma planes drawn for these pictures have half the
    // width and height.
    if (spec.width <= 0 || spec.height <= 0 || spec.width % 2 || spec.height % 2)
        return false;
    if (spec.codecName == QLatin1String("h261"))
        return (spec.width == 176 && spec.height == 144) || (spec.width == 352 && spec.height == 288);
    if (spec.codecName == QLatin1String("h263")) {
        static const int sizes[][2] = {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
        for (const auto &s : sizes)
            if (spec.width == s[0] && spec.height == s[1])
                return true;
        return false;
    }
    return spec.width <= 4096 && spec.height <= 2304;
}

bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

}  // namespace

QString streamName(int stream)
{
    static const char *names[] = {"local", "remote", "content", "audio"};
    return stream >= 0 && stream < 4 ? QString::fromLatin1(names[stream]) : QStringLiteral("?");
}

QString colorTable()
{
    QStringList lines;
    for (const NamedColor &c : kColors)
        lines << QStringLiteral("%1=%2/%3/%4").arg(QLatin1String(c.name)).arg(c.y).arg(c.u).arg(c.v);
    return lines.join(QStringLiteral(", "));
}

bool parseVideoSpec(const QString &text, int stream, VideoSpec *spec, QString *error)
{
    *spec = VideoSpec();
    spec->enabled = true;
    // Set before the fields are read so that a color= field can replace it. The result can be
    // ignored because the default names are all in kColors.
    setColor(QLatin1String(kDefaultColor[stream]), spec, error);

    QStringList fields = text.split(':');
    QString codec = fields.takeFirst().toLower();
    // "h264@15" sets the rate without a size.
    QString rate;
    // "h264@15" is split into codec "h264" and rate "15", still as text. A rate in a later size
    // field replaces it, and "h264@" leaves it empty, so the default rate stays.
    if (codec.contains('@')) {
        rate = codec.section('@', 1);
        codec = codec.section('@', 0, 0);
    }
    if (codec == QLatin1String("h261")) {
        spec->codecId = lumo::kCodecH261;
        spec->width = 176;
        spec->height = 144;
    } else if (codec == QLatin1String("h263")) {
        spec->codecId = lumo::kCodecH263;
        spec->width = 352;
        spec->height = 288;
    } else if (codec == QLatin1String("h264")) {
        spec->codecId = lumo::kCodecH264;
        spec->width = 640;
        spec->height = 480;
    } else {
        *error = QStringLiteral("unknown codec '%1' (h261, h263 or h264)").arg(codec);
        return false;
    }
    spec->codecName = codec;

    static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)x(\\d+)(?:@([0-9.]+))?$"));
    for (const QString &field : fields) {
        const QRegularExpressionMatch m = sizeRe.match(field);
        // Without '=' the key is the whole field and the value is empty, which parseNumber()
        // refuses, so a bare "id" or "q" ends as a bad field.
        const QString key = field.section('=', 0, 0);
        const QString value = field.section('=', 1);
        double number = 0;
        if (m.hasMatch()) {
            // A number too large for int becomes 0 here and is refused by sizeAllowed().
            spec->width = m.captured(1).toInt();
            spec->height = m.captured(2).toInt();
            if (!m.captured(3).isEmpty())
                rate = m.captured(3);
        } else if (field == QLatin1String("pattern")) {
            spec->pattern = true;
        } else if (field == QLatin1String("counter")) {
            spec->counter = true;
        } else if (field == QLatin1String("noise")) {
            spec->noise = 48;
        } else if (key == QLatin1String("noise") && parseNumber(value, &number) && number >= 1 && number <= 100) {
            // Fractions are cut off: noise=12.7 gives 12. A value out of range fails the condition
            // and reaches the error at the end of the chain.
            spec->noise = int(number);
        } else if (key == QLatin1String("color") || key == QLatin1String("colour")) {
            if (!setColor(value, spec, error))
                return false;
        } else if (key == QLatin1String("id") && parseNumber(value, &number) && number >= 0 && number < 65536) {
            // Replaces the identifier alone; codecName still decides which sizes are allowed.
            spec->codecId = uint16_t(number);
        } else if (key == QLatin1String("empty") && parseNumber(value, &number) && number >= 1) {
            spec->emptyEvery = int(number);
        } else if (key == QLatin1String("q") && parseNumber(value, &number) && number >= 1 && number <= 51) {
            spec->quality = int(number);
        } else {
            *error = QStringLiteral("bad stream field '%1' in '%2'").arg(field, text);
            return false;
        }
    }
    if (!rate.isEmpty()) {
        double fps = 0;
        if (!parseNumber(rate, &fps) || fps < 0.5 || fps > 120) {
            *error = QStringLiteral("bad frame rate '%1'").arg(rate);
            return false;
        }
        spec->fps = fps;
    }
    // Checked after the loop, when the size is final whatever the order of the fields.
    if (!sizeAllowed(*spec)) {
        *error = QStringLiteral("size %1x%2 is not allowed for %3").arg(spec->width).arg(spec->height).arg(codec);
        return false;
    }
    return true;
}

bool parseCodecChange(const QString &text, CodecChange *change, QString *error)
{
    // STREAM@HEADER=SPEC or STREAM@HEADER=none
    static const QRegularExpression re(QStringLiteral("^(local|remote|content)@(\\d+)=(.+)$"));
    // The last group takes the whole rest, so the spec may itself contain '@' and '=':
    // remote@2=h264:color=red gives stream 1, header 2 and the spec h264:color=red.
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("bad codec change '%1' (STREAM@HEADER=SPEC|none)").arg(text);
        return false;
    }
    change->stream = m.captured(1) == QLatin1String("local") ? 0 : m.captured(1) == QLatin1String("remote") ? 1 : 2;
    change->header = m.captured(2).toInt();
    if (m.captured(3) == QLatin1String("none")) {
        change->spec = VideoSpec();
        return true;
    }
    return parseVideoSpec(m.captured(3), change->stream, &change->spec, error);
}

bool parseDamage(const QString &text, Damage *damage, QString *error)
{
    const QStringList f = text.split(':');
    const QString kind = f.value(0);
    // A dot selects the meaning: 0.5 is half the file and 1.0 the whole of it, but 1 is byte 1.
    // For a byte offset, fraction keeps its initial -1, which marks that bytes applies.
    auto offset = [&](const QString &s, Damage *d) {
        bool ok = false;
        if (s.contains('.')) {
            d->fraction = s.toDouble(&ok);
            return ok && d->fraction >= 0 && d->fraction <= 1;
        }
        d->bytes = s.toLongLong(&ok);
        return ok && d->bytes >= 0;
    };
    // Stays false for an unknown kind or a wrong number of fields, so both end in the error below.
    bool ok = false;
    if (kind == QLatin1String("truncate") && f.size() == 2) {
        damage->kind = Damage::Truncate;
        ok = offset(f[1], damage);
    } else if ((kind == QLatin1String("badtag") || kind == QLatin1String("hugelen")) && f.size() == 2) {
        damage->kind = kind == QLatin1String("badtag") ? Damage::BadTag : Damage::HugeLength;
        damage->element = f[1].toInt(&ok);
        ok = ok && damage->element >= 0;
    } else if (kind == QLatin1String("stamp") && f.size() == 3) {
        damage->kind = Damage::Stamp;
        damage->element = f[1].toInt(&ok);
        bool deltaOk = false;
        // The delta may be negative, so its syntax is checked but not its sign, unlike the element
        // number.
        damage->delta = f[2].toLongLong(&deltaOk);
        ok = ok && deltaOk && damage->element >= 0;
    } else if (kind == QLatin1String("garbage") && f.size() == 3) {
        damage->kind = Damage::Garbage;
        damage->length = f[2].toLongLong(&ok);
        ok = ok && damage->length > 0 && offset(f[1], damage);
    } else if (kind == QLatin1String("payload") && (f.size() == 2 || f.size() == 3)) {
        damage->kind = Damage::GarbagePayload;
        static const QStringList names = {"local", "remote", "content", "audio"};
        // The order of the list has to match the stream numbers; an unknown name gives -1.
        damage->stream = names.indexOf(f[1]);
        ok = damage->stream >= 0;
        if (ok && f.size() == 3) {
            damage->every = f[2].toInt(&ok);
            ok = ok && damage->every >= 1;
        }
    }
    if (!ok)
        *error = QStringLiteral("bad damage '%1'").arg(text);
    return ok;
}

bool parseExtraElements(const QString &text, ExtraElements *extra, QString *error)
{
    // TYPE:SUB:PERIOD[:BYTES]
    const QStringList f = text.split(':');
    bool ok = f.size() == 3 || f.size() == 4;
    // The last slot is the default for BYTES: 0:2:500 yields type 0, sub-stream 2, a period of 500
    // ms and 16 bytes.
    int values[4] = {0, 0, 0, 16};
    for (int i = 0; ok && i < f.size(); ++i)
        values[i] = f[i].toInt(&ok);
    // The shift binds tighter than <=, so the limit is 1048576 bytes. A size of 0 is accepted, a
    // period of 0 is not.
    ok = ok && values[0] >= 0 && values[0] < 256 && values[1] >= 0 && values[1] < 256 && values[2] > 0
         && values[3] >= 0 && values[3] <= 1 << 20;
    if (!ok) {
        *error = QStringLiteral("bad extra elements '%1' (TYPE:SUB:PERIOD[:BYTES])").arg(text);
        return false;
    }
    extra->type = uint8_t(values[0]);
    extra->subStream = uint8_t(values[1]);
    extra->periodMs = values[2];
    extra->bytes = values[3];
    return true;
}

bool parseIndexOffset(const QString &text, Options *options, QString *error)
{
    bool ok = true;
    if (text == QLatin1String("correct")) {
        options->indexMode = Options::IndexCorrect;
    } else if (text == QLatin1String("zero")) {
        options->indexMode = Options::IndexZero;
    } else if (text == QLatin1String("beyond")) {
        options->indexMode = Options::IndexBeyond;
    } else if (text.startsWith(QLatin1String("minus:"))) {
        options->indexMode = Options::IndexMinus;
        options->indexValue = text.mid(6).toULongLong(&ok);
    } else {
        options->indexMode = Options::IndexValue;
        // Base 0 follows the C prefixes: 0x100 is 256 and 010 is 8.
        options->indexValue = text.toULongLong(&ok, 0);
        // The field in the file has 6 bytes; a larger value would lose its high bits in
        // putBigEndian().
        ok = ok && options->indexValue < (quint64(1) << 48);
    }
    if (!ok)
        *error = QStringLiteral("bad index offset '%1'").arg(text);
    return ok;
}
