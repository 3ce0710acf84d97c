// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/commandline.h"

#include <QTextStream>

namespace zorbix::server::commandline {

QCommandLineOption dataOption()
{
    return QCommandLineOption(QStringLiteral("data"),
                              QStringLiteral("The host's data folder (default: $ZORBIX_HOST_DATA, else "
                                             "~/.local/share/zorbix-host)."),
                              QStringLiteral("DIR"));
}

std::optional<int> parseOrExit(QCommandLineParser& parser, const QStringList& arguments)
{
    // Has to come before parse(): an option the parser does not know yet is an error, and --help
    // would end in UsageError.
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << "zorbix-host: " << parser.errorText() << "\n\n" << parser.helpText();
        return UsageError;
    }
    // addHelpOption adds --help-all too, which parse(), unlike process(), leaves to us.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return Success;
    }
    return std::nullopt;
}

void say(const QString& line)
{
    QTextStream(stdout) << line << '\n';
}

int fail(const QString& line)
{
    QTextStream(stderr) << "zorbix-host: " << line << '\n';
    return Failure;
}

std::unique_ptr<HostData> openData(const QCommandLineParser& parser)
{
    auto data = std::make_unique<HostData>();
    QString error;
    if (!data->open(HostData::folder(parser.value(QStringLiteral("data"))), &error)) {
        fail(error);
        return nullptr;
    }
    return data;
}

} // namespace zorbix::server::commandline
