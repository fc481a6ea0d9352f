#pragma once
// The four protocols of today's test systems, as the rows of one table. Each
// program runs one row over the same judgement (see run_protocol.h).

#include <string_view>

#include "protocol.h"

namespace protocol_rows {

// checker-testlib <input> <output> <answer> [<report-file> [-appes]]
inline constexpr Slot TestlibSlots[] = {Slot::Input, Slot::Output, Slot::Answer, Slot::ReportFile, Slot::XmlSwitch};
inline constexpr Delivery TestlibDeliveries[] = {
    {When::Always, Text::Message, Channel::StandardError},
    {When::Always, Text::Report, Channel::ReportFile},
};

// checker-ejudge <input> <output> <answer>
inline constexpr Slot EjudgeSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
inline constexpr Delivery EjudgeDeliveries[] = {
    {When::Always, Text::Message, Channel::StandardError},
};

// checker-clics <input> <answer> <feedback-dir> [ignored...] < output
// Nothing on standard output.
inline constexpr Slot ClicsSlots[] = {Slot::Input, Slot::Answer, Slot::FeedbackDirectory};
inline constexpr Delivery ClicsDeliveries[] = {
    {When::Always, Text::Message, Channel::FeedbackFile},
    {When::OnJudgeFailure, Text::Message, Channel::StandardError},
};

// checker-cms <input> <answer> <output>
// Contestants see standard error, so for a verdict it carries no jury data.
inline constexpr Slot CmsSlots[] = {Slot::Input, Slot::Answer, Slot::Output};
inline constexpr Delivery CmsDeliveries[] = {
    {When::OnJudgeFailure, Text::Message, Channel::StandardError},
    {When::OnVerdict, Text::Score, Channel::StandardOutput},
    {When::OnVerdict, Text::Translation, Channel::StandardError},
};

}  // namespace protocol_rows

inline constexpr Protocol Protocols[] = {
    {
        "checker-testlib",
        "usage: checker-testlib <input> <output> <answer> [<report-file> [-appes]]\n"
        "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
        "Exit status: 0 accepted, 1 wrong answer, 2 presentation error, 3 judge failure.\n"
        "The message goes to standard error, and to the report file if one is given;\n"
        "with -appes it is written there as XML.\n",
        {protocol_rows::TestlibSlots, 3, false},
        {0, 1, 2, 3},
        protocol_rows::TestlibDeliveries,
    },
    {
        "checker-ejudge",
        "usage: checker-ejudge <input> <output> <answer>\n"
        "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
        "Exit status: 0 accepted, 5 wrong answer, 4 presentation error, 6 judge failure.\n"
        "The message goes to standard error.\n",
        {protocol_rows::EjudgeSlots, 3, false},
        {0, 5, 4, 6},
        protocol_rows::EjudgeDeliveries,
    },
    {
        "checker-clics",
        "usage: checker-clics <input> <answer> <feedback-dir> [ignored...] < output\n"
        "Judges the output on standard input against the answer, letting an LF alone end a line.\n"
        "Exit status: 42 accepted, 43 rejected, 1 judge failure.\n"
        "The message goes to <feedback-dir>/judgemessage.txt, and for a judge failure to\n"
        "standard error as well.\n",
        {protocol_rows::ClicsSlots, 3, true},
        {42, 43, 43, 1},
        protocol_rows::ClicsDeliveries,
    },
    {
        "checker-cms",
        "usage: checker-cms <input> <answer> <output>\n"
        "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
        "Standard output: 1.0 or 0.0; standard error: translate:success or translate:wrong.\n"
        "A judge failure exits with status 1 and its message on standard error.\n",
        {protocol_rows::CmsSlots, 3, false},
        {0, 0, 0, 1},
        protocol_rows::CmsDeliveries,
    },
};

// The row of the program called `name`; a name without a row does not
// compile.
consteval const Protocol& ProtocolNamed(std::string_view name) {
  for (const Protocol& protocol : Protocols) {
    if (protocol.name == name) return protocol;
  }
  throw "no protocol of that name";
}
