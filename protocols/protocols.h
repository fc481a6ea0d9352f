#pragma once
// The protocols of today's test systems, as the rows of one table. Each
// program runs one row over the same judgement (see run_protocol.h).

#include <string_view>

#include "protocol.h"

namespace kit::protocols {

namespace protocol_rows {

// checker-testlib <input> <output> <answer> [<report-file> [-appes or -APPES]],
// with --testset X and --group Y anywhere, as testlib drops them.
inline constexpr Slot TestlibSlots[] = {Slot::Input, Slot::Output, Slot::Answer, Slot::ReportFile, Slot::XmlSwitch};
inline constexpr std::string_view TestlibDroppedOptions[] = {"--testset", "--group"};
inline constexpr Delivery TestlibDeliveries[] = {
    {.when = When::Always, .text = Text::JudgeMessage, .channel = Channel::StandardError},
    {.when = When::Always, .text = Text::Report, .channel = Channel::SlotFile, .slot = Slot::ReportFile},
};
// testlib's own: its standard error starts with one, and its report file.
inline constexpr VerdictWords TestlibWords = {
    .accepted = "ok ",
    .wrongAnswer = "wrong answer ",
    .presentationError = "wrong output format ",
    .judgeFailure = "FAIL ",
};

// checker-ejudge <input> <output> <answer> [<info> [<tgz-dir> <work-dir>]]:
// ejudge passes the answer only with use_corr, then the info file with
// use_info and the two directories with use_tgz, each set on its own; the
// words after the answer are for checkers that want them.
inline constexpr Slot EjudgeSlots[] = {Slot::Input,   Slot::Output,  Slot::Answer,
                                       Slot::Ignored, Slot::Ignored, Slot::Ignored};
inline constexpr WithoutAnswer EjudgeWithoutAnswer = {
    .wordCount = 2,
    .message = "ejudge passed no answer file: set use_corr = 1 in the problem's section of serve.cfg, with "
               "corr_dir and corr_sfx naming the answer files"};
// ejudge shows the comment to contestants on a presentation error, and on
// every verdict with show_checker_comment; outside UTF-8 contests it keeps
// 60 bytes, which the verdict word and the message's place fill first.
inline constexpr Delivery EjudgeDeliveries[] = {
    {.when = When::Always, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};

// checker-clics <input> <answer> <feedback-dir> [ignored...] < output
// Nothing on standard output. The words after the directory are the
// problem's validator flags, which the default validator reads; this task
// has its own rule.
inline constexpr Slot ClicsSlots[] = {Slot::Input, Slot::Answer, Slot::FeedbackDirectory};
inline constexpr std::string_view DefaultValidatorFlags[] = {
    "case_sensitive", "space_change_sensitive", "float_relative_tolerance", "float_absolute_tolerance",
    "float_tolerance"};
// The jury reads judgemessage.txt, the team teammessage.txt.
inline constexpr Delivery ClicsDeliveries[] = {
    {.when = When::Always, .text = Text::JudgeFeedback, .channel = Channel::FeedbackFile,
     .feedbackFile = "judgemessage.txt"},
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::FeedbackFile,
     .feedbackFile = "teammessage.txt"},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};

// checker-cms <input> <answer> <output> [one more word]: the task type
// BatchAndOutput appends "batch" or "outputonly".
// Contestants see the first line of standard error, so for a verdict it is
// the translate: key alone; the admins see the ADMIN_MESSAGE: line after it.
inline constexpr Slot CmsSlots[] = {Slot::Input, Slot::Answer, Slot::Output, Slot::Ignored};
inline constexpr Delivery CmsDeliveries[] = {
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardError},
    {.when = When::OnVerdict, .text = Text::Fixed, .channel = Channel::StandardOutput,
     .fixed = {.accepted = "1.0\n", .wrongAnswer = "0.0\n", .presentationError = "0.0\n", .judgeFailure = ""}},
    {.when = When::OnVerdict, .text = Text::Fixed, .channel = Channel::StandardError,
     .fixed = {.accepted = "translate:success\n",
               .wrongAnswer = "translate:wrong\n",
               .presentationError = "translate:wrong\n",
               .judgeFailure = ""}},
    {.when = When::OnVerdict, .text = Text::AdminMessage, .channel = Channel::StandardError},
};

// The words of every protocol but testlib's and HUSTOJ's.
inline constexpr VerdictWords PlainWords = {
    .accepted = "accepted: ",
    .wrongAnswer = "wrong answer: ",
    .presentationError = "presentation error: ",
    .judgeFailure = "judge failure: ",
};

// checker-sio2 <input> <output> <answer>, as SIO2 runs ./chk in out hint.
// Standard output is the verdict: OK or another first line, the comment
// that contestants see (SIO2 keeps 1024 bytes of it), and the score in
// percent. An exit status of 2 or more is a checker error, and then
// standard error holds the judge's message.
inline constexpr Slot SioSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
inline constexpr Delivery SioDeliveries[] = {
    {.when = When::OnVerdict, .text = Text::Fixed, .channel = Channel::StandardOutput,
     .fixed = {.accepted = "OK\n", .wrongAnswer = "WRONG\n", .presentationError = "WRONG\n", .judgeFailure = ""}},
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::StandardOutput, .cut = 1024},
    {.when = When::OnVerdict, .text = Text::Fixed, .channel = Channel::StandardOutput,
     .fixed = {.accepted = "100\n", .wrongAnswer = "0\n", .presentationError = "0\n", .judgeFailure = ""}},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};

// checker-hustoj <input> <answer> <output>, as HUSTOJ runs data/<problem>/spj
// and Hydro's hustoj mode its checker. HUSTOJ has no status for a judge
// failure: it shows as a wrong answer, so the message's first words say
// that the fault is the jury's. Hydro shows standard output, HUSTOJ appends
// standard error to the submission's diff: the message goes to both, and a
// stream that refuses it changes no verdict. Both may reach contestants, so
// a verdict gives the team's message there.
inline constexpr Slot HustojSlots[] = {Slot::Input, Slot::Answer, Slot::Output};
inline constexpr Delivery HustojDeliveries[] = {
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::StandardOutputMessage},
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::StandardError},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardOutputMessage},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};
inline constexpr VerdictWords HustojWords = {
    .accepted = "accepted: ",
    .wrongAnswer = "wrong answer: ",
    .presentationError = "presentation error: ",
    .judgeFailure = "jury error, not the submission's (HUSTOJ shows it as a wrong answer, having no status for it): ",
};

// checker-lemon <input> <output> <answer> <full-score> <score-file> <message-file>,
// as Hydro runs Lemon's and LemonLime's checkers. The score file holds the
// full score for an acceptance and 0 otherwise; the message file the
// message, which contestants may see. Any exit status but 0 is a system
// error. Both files are written for a judge failure too, so that neither
// keeps an older run's text.
inline constexpr Slot LemonSlots[] = {Slot::Input,     Slot::Output,    Slot::Answer,
                                      Slot::FullScore, Slot::ScoreFile, Slot::MessageFile};
inline constexpr Delivery LemonDeliveries[] = {
    {.when = When::Always, .text = Text::FullScore, .channel = Channel::SlotFile, .slot = Slot::ScoreFile},
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::SlotFile, .slot = Slot::MessageFile},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::SlotFile, .slot = Slot::MessageFile},
    {.when = When::Always, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};

// checker-syzoj, with no arguments, as Hydro's syzoj mode runs SYZOJ's and
// LOJ's checkers: the files input, user_out, answer (and code, which is not
// read) stand in the working folder. Standard output is the score from 0 to
// 100, standard error the message; any exit status but 0 is a system error.
inline constexpr FixedFiles SyzojFiles = {.input = "input", .answer = "answer", .output = "user_out"};
inline constexpr Delivery SyzojDeliveries[] = {
    {.when = When::OnVerdict, .text = Text::Fixed, .channel = Channel::StandardOutput,
     .fixed = {.accepted = "100\n", .wrongAnswer = "0\n", .presentationError = "0\n", .judgeFailure = ""}},
    {.when = When::OnVerdict, .text = Text::TeamMessage, .channel = Channel::StandardError},
    {.when = When::OnJudgeFailure, .text = Text::JudgeMessage, .channel = Channel::StandardError},
};

}  // namespace protocol_rows

inline constexpr Protocol Protocols[] = {
    {
        .name = "checker-testlib",
        .usage = "usage: checker-testlib <input> <output> <answer> [<report-file> [-appes]]\n"
                 "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
                 "-APPES is taken for -appes; --testset X and --group Y are dropped wherever they stand.\n"
                 "Exit status: {accepted} accepted, {wrong answer} wrong answer, {presentation error} presentation error,"
                 " {judge failure} judge failure.\n"
                 "The message, after testlib's verdict word, goes to standard error, and to the\n"
                 "report file if one is given; with -appes it is written there as XML.\n",
        .arguments = {.slots = protocol_rows::TestlibSlots,
                      .required = 3,
                      .moreIgnored = false,
                      .droppedOptions = protocol_rows::TestlibDroppedOptions},
        .statuses = {.accepted = 0, .wrongAnswer = 1, .presentationError = 2, .judgeFailure = 3},
        .words = protocol_rows::TestlibWords,
        .deliveries = protocol_rows::TestlibDeliveries,
    },
    {
        .name = "checker-ejudge",
        .usage = "usage: checker-ejudge <input> <output> <answer> [<info> [<tgz-dir> <work-dir>]]\n"
                 "Judges the output (second) against the answer (third), letting an LF alone end a line;\n"
                 "the words after the answer are ignored. The answer comes only with use_corr = 1.\n"
                 "Exit status: {accepted} accepted, {wrong answer} wrong answer, {presentation error} presentation error,"
                 " {judge failure} judge failure.\n"
                 "The message goes to standard error, its verdict, hour and line first.\n",
        .arguments = {.slots = protocol_rows::EjudgeSlots,
                      .required = 3,
                      .moreIgnored = false,
                      .withoutAnswer = protocol_rows::EjudgeWithoutAnswer},
        .statuses = {.accepted = 0, .wrongAnswer = 5, .presentationError = 4, .judgeFailure = 6},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::EjudgeDeliveries,
    },
    {
        .name = "checker-clics",
        .usage = "usage: checker-clics <input> <answer> <feedback-dir> [flags...] < output\n"
                 "Judges the output on standard input against the answer, letting an LF alone end a line;\n"
                 "the default validator's flags are ignored, since the task has its own rule.\n"
                 "Exit status: {accepted} accepted, {wrong answer} rejected, {judge failure} judge failure.\n"
                 "The judge's message goes to <feedback-dir>/judgemessage.txt, and for a judge\n"
                 "failure to standard error as well; the team's, with no jury data, to teammessage.txt.\n",
        .arguments = {.slots = protocol_rows::ClicsSlots,
                      .required = 3,
                      .moreIgnored = true,
                      .foreignFlags = protocol_rows::DefaultValidatorFlags},
        .statuses = {.accepted = 42, .wrongAnswer = 43, .presentationError = 43, .judgeFailure = 1},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::ClicsDeliveries,
    },
    {
        .name = "checker-cms",
        .usage = "usage: checker-cms <input> <answer> <output> [batch or outputonly]\n"
                 "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
                 "Standard output: 1.0 or 0.0; standard error: translate:success or translate:wrong,\n"
                 "then ADMIN_MESSAGE: and the judge's message.\n"
                 "A judge failure exits with status {judge failure} and its message on standard error.\n",
        .arguments = {.slots = protocol_rows::CmsSlots, .required = 3, .moreIgnored = false},
        .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 1},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::CmsDeliveries,
    },
    {
        .name = "checker-sio2",
        .usage = "usage: checker-sio2 <input> <output> <answer>\n"
                 "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
                 "Standard output: OK or WRONG, the contestants' comment, the score in percent (100 or 0).\n"
                 "Exit status: {accepted} for a verdict; {judge failure} for a judge failure, with its message on standard"
                 " error.\n",
        .arguments = {.slots = protocol_rows::SioSlots, .required = 3, .moreIgnored = false},
        .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 2},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::SioDeliveries,
    },
    {
        .name = "checker-hustoj",
        .usage = "usage: checker-hustoj <input> <answer> <output>\n"
                 "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
                 "Exit status: {accepted} accepted, {wrong answer} otherwise. HUSTOJ has no status for a judge failure: it\n"
                 "exits {judge failure} too, and its message, on both standard streams, starts with \"jury error\".\n",
        .arguments = {.slots = protocol_rows::HustojSlots, .required = 3, .moreIgnored = false},
        .statuses = {.accepted = 0, .wrongAnswer = 1, .presentationError = 1, .judgeFailure = 1},
        .words = protocol_rows::HustojWords,
        .deliveries = protocol_rows::HustojDeliveries,
    },
    {
        .name = "checker-lemon",
        .usage = "usage: checker-lemon <input> <output> <answer> <full-score> <score-file> <message-file>\n"
                 "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
                 "The score file gets the full score for an acceptance, 0 otherwise; the message file\n"
                 "the contestants' message. Exit status: {accepted}, or {judge failure} for a judge failure.\n",
        .arguments = {.slots = protocol_rows::LemonSlots, .required = 6, .moreIgnored = false},
        .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 1},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::LemonDeliveries,
    },
    {
        .name = "checker-syzoj",
        .usage = "usage: checker-syzoj   (no arguments; reads input, user_out and answer in the working folder)\n"
                 "Judges user_out against answer, letting an LF alone end a line.\n"
                 "Standard output: the score, 100 or 0; standard error: the contestants' message.\n"
                 "Exit status: {accepted}, or {judge failure} for a judge failure, with its message on standard error.\n",
        .arguments = {.slots = {}, .required = 0, .moreIgnored = false, .fixedFiles = protocol_rows::SyzojFiles},
        .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 1},
        .words = protocol_rows::PlainWords,
        .deliveries = protocol_rows::SyzojDeliveries,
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

}  // namespace kit::protocols
