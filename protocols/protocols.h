#pragma once
// The protocols of the test systems, as the rows of one table. Each
// program runs one row over the same judgement (see run_protocol.h).

#include "protocol.h"
#include "text_view.h"

namespace kit {
namespace protocols {

namespace protocol_rows {

// checker-testlib <input> <output> <answer> [<report-file> [-appes or -APPES]],
// with --testset X and --group Y anywhere, as testlib drops them.
constexpr Slot TestlibSlots[] = {Slot::Input, Slot::Output, Slot::Answer, Slot::ReportFile, Slot::XmlSwitch};
constexpr TextView TestlibDroppedOptions[] = {"--testset", "--group"};
constexpr Delivery TestlibDeliveries[] = {
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError),
    Delivery().On(When::Always).Writes(Text::Report).To(Channel::SlotFile).FileOfSlot(Slot::ReportFile),
};
// testlib's own: its standard error starts with one, and its report file.
constexpr VerdictWords TestlibWords = VerdictWords()
                                          .Accepted("ok ")
                                          .WrongAnswer("wrong answer ")
                                          .PresentationError("wrong output format ")
                                          .JudgeFailure("FAIL ");

// checker-ejudge <input> <output> <answer> [<info> [<tgz-dir> <work-dir>]]:
// ejudge passes the answer only with use_corr, then the info file with
// use_info and the two directories with use_tgz, each set on its own; the
// words after the answer are for checkers that want them.
constexpr Slot EjudgeSlots[] = {Slot::Input, Slot::Output, Slot::Answer, Slot::Ignored, Slot::Ignored, Slot::Ignored};
constexpr WithoutAnswer EjudgeWithoutAnswer = WithoutAnswer().WordCount(2).Message(
    "ejudge passed no answer file: set use_corr = 1 in the problem's section of serve.cfg, with "
    "corr_dir and corr_sfx naming the answer files");
// ejudge shows the comment to contestants on a presentation error, and on
// every verdict with show_checker_comment; outside UTF-8 contests it keeps
// 60 bytes, which the verdict word and the message's place fill first.
constexpr Delivery EjudgeDeliveries[] = {
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-clics <input> <answer> <feedback-dir> [ignored...] < output
// Nothing on standard output. The words after the directory are the
// problem's validator flags, which the default validator reads; this task
// has its own rule.
constexpr Slot ClicsSlots[] = {Slot::Input, Slot::Answer, Slot::FeedbackDirectory};
constexpr TextView DefaultValidatorFlags[] = {"case_sensitive", "space_change_sensitive", "float_relative_tolerance",
                                              "float_absolute_tolerance", "float_tolerance"};
// Kattis and DOMjudge show the jury judgemessage.txt, the team
// teammessage.txt. PC² reads neither: it takes the verdict from
// judgement.txt, matched without case against the contest's judgement names
// (its default for a rejection is "Wrong Answer", which --pc2-judgement NAME
// sets to another), and the details from judgementdetails.txt, which get
// the team's message, with no jury data, as the contest may show it to the
// team. The verdict is written last, with no line end, which a name has
// not. A judge failure writes neither of them, so that PC² sees none, and
// its text goes to judgeerror.txt too, which Hydro's kattis mode reads.
constexpr TextView ClicsRejectionNameOption = "--pc2-judgement";
constexpr Delivery ClicsDeliveries[] = {
    Delivery().On(When::Always).Writes(Text::JudgeFeedback).To(Channel::FeedbackFile).FeedbackFile("judgemessage.txt"),
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::FeedbackFile).FeedbackFile("teammessage.txt"),
    Delivery()
        .On(When::OnJudgeFailure)
        .Writes(Text::JudgeMessage)
        .To(Channel::FeedbackFile)
        .FeedbackFile("judgeerror.txt"),
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::TeamMessage)
        .To(Channel::FeedbackFile)
        .FeedbackFile("judgementdetails.txt"),
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Judgement)
        .To(Channel::FeedbackFile)
        .FeedbackFile("judgement.txt")
        .Fixed(FixedTexts().Accepted("accepted").WrongAnswer("Wrong Answer").PresentationError("Wrong Answer")),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-cms <input> <answer> <output> [one more word]: the task type
// BatchAndOutput appends "batch" or "outputonly".
// Contestants see the first line of standard error, so for a verdict it is
// the translate: key alone; the admins see the ADMIN_MESSAGE: line after it.
constexpr Slot CmsSlots[] = {Slot::Input, Slot::Answer, Slot::Output, Slot::Ignored};
constexpr Delivery CmsDeliveries[] = {
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardOutput)
        .Fixed(FixedTexts().Accepted("1.0\n").WrongAnswer("0.0\n").PresentationError("0.0\n").JudgeFailure("")),
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardError)
        .Fixed(FixedTexts()
                   .Accepted("translate:success\n")
                   .WrongAnswer("translate:wrong\n")
                   .PresentationError("translate:wrong\n")
                   .JudgeFailure("")),
    Delivery().On(When::OnVerdict).Writes(Text::AdminMessage).To(Channel::StandardError),
};

// The words of every protocol but testlib's and HUSTOJ's.
constexpr VerdictWords PlainWords = VerdictWords()
                                        .Accepted("accepted: ")
                                        .WrongAnswer("wrong answer: ")
                                        .PresentationError("presentation error: ")
                                        .JudgeFailure("judge failure: ");

// checker-sio2 <input> <output> <answer>, as SIO2 runs ./chk in out hint.
// Standard output is the verdict: OK or another first line, the comment
// that contestants see, and the score in percent. SIO2 keeps 1024 bytes of
// the comment, which the team's message never reaches: it names no file,
// and of the output it shows one token, of at most 64 bytes. An exit status
// of 2 or more is a checker error, and then standard error holds the
// judge's message.
constexpr Slot SioSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
constexpr Delivery SioDeliveries[] = {
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardOutput)
        .Fixed(FixedTexts().Accepted("OK\n").WrongAnswer("WRONG\n").PresentationError("WRONG\n").JudgeFailure("")),
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardOutput),
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardOutput)
        .Fixed(FixedTexts().Accepted("100\n").WrongAnswer("0\n").PresentationError("0\n").JudgeFailure("")),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-hustoj <input> <answer> <output>, as HUSTOJ runs data/<problem>/spj
// and Hydro's hustoj mode its checker. HUSTOJ has no status for a judge
// failure: it shows as a wrong answer, so the message's first words say
// that the fault is the jury's. Hydro shows standard output, HUSTOJ appends
// standard error to the submission's diff: the message goes to both, and a
// stream that refuses it changes no verdict. Both may reach contestants, so
// a verdict gives the team's message there.
constexpr Slot HustojSlots[] = {Slot::Input, Slot::Answer, Slot::Output};
constexpr Delivery HustojDeliveries[] = {
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardOutputMessage),
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardError),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardOutputMessage),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
};
// The plain words, but for a judge failure.
constexpr VerdictWords HustojWords = PlainWords.JudgeFailure(
    "jury error, not the submission's (HUSTOJ shows it as a wrong answer, having no status for it): ");

// checker-lemon <input> <output> <answer> <full-score> <score-file> <message-file>,
// as Hydro runs Lemon's and LemonLime's checkers. The score file holds the
// full score for an acceptance and 0 otherwise; the message file the
// message, which contestants may see. Any exit status but 0 is a system
// error. Both files are written for a judge failure too, so that neither
// keeps an older run's text; the score, which carries the verdict, last, so
// that a message file that cannot be written leaves no new score behind.
constexpr Slot LemonSlots[] = {Slot::Input,     Slot::Output,    Slot::Answer,
                               Slot::FullScore, Slot::ScoreFile, Slot::MessageFile};
constexpr Delivery LemonDeliveries[] = {
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::SlotFile).FileOfSlot(Slot::MessageFile),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::SlotFile).FileOfSlot(Slot::MessageFile),
    Delivery().On(When::Always).Writes(Text::FullScore).To(Channel::SlotFile).FileOfSlot(Slot::ScoreFile),
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-syzoj, with no arguments, as Hydro's syzoj mode runs SYZOJ's and
// LOJ's checkers: the files input, user_out, answer (and code, which is not
// read) stand in the working folder. Standard output is the score from 0 to
// 100, standard error the message; any exit status but 0 is a system error.
constexpr FixedFiles SyzojFiles = FixedFiles().Input("input").Answer("answer").Output("user_out");
constexpr Delivery SyzojDeliveries[] = {
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardOutput)
        .Fixed(FixedTexts().Accepted("100\n").WrongAnswer("0\n").PresentationError("0\n").JudgeFailure("")),
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardError),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-dmoj <input> <output> <answer>, as DMOJ runs a bridged checker of
// the default type: 0 accepted, 1 wrong, any other status an internal error.
// The site shows the checker's standard output as the feedback, whatever
// the verdict, and keeps its first 50 characters: the team's message, whose
// verdict word and place come first, cut there on a character's boundary,
// so that a cut of bytes cannot split one either. The exit status carries
// the verdict, so a standard output that refuses the message changes none.
// Standard error holds the judge's message, with the jury's data.
constexpr Slot DmojSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
constexpr Delivery DmojDeliveries[] = {
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardOutputMessage).Cut(50),
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-uoj <input> <output> <answer>, as UOJ runs chk. UOJ reads no exit
// status: the first word of standard error decides, ok for the full score,
// points 0 for none, and it shows the first 100 characters, which the cut
// keeps whole. UOJ has no status for a judge failure either: it scores 0,
// so the message's first words say that the fault is the jury's. The exit
// statuses are testlib's, which UOJ's checkers are written against, for
// whoever runs the checker by hand. Contestants may see the message, so a
// verdict gives the team's.
constexpr Slot UojSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
constexpr Delivery UojDeliveries[] = {
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardError).Cut(100),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError).Cut(100),
};
constexpr VerdictWords UojWords = VerdictWords()
                                      .Accepted("ok accepted: ")
                                      .WrongAnswer("points 0 wrong answer: ")
                                      .PresentationError("points 0 presentation error: ")
                                      .JudgeFailure("points 0 jury error, not the submission's: ");

// checker-boca <team-output> <jury-output> <input>, as BOCA runs
// compare/<ext>: exit 4 accepted, 5 presentation error, 6 wrong answer, and
// any other status shows as "contact staff", which a judge failure is. Both
// streams go to one file, whose last line, cut at 200 characters, the judges
// see as the answer's text: the judge's message is the only line written,
// its place first, cut at 200 bytes on a character's boundary, so that it
// fits whether BOCA counts characters or bytes.
constexpr Slot BocaSlots[] = {Slot::Output, Slot::Answer, Slot::Input};
constexpr Delivery BocaDeliveries[] = {
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError).Cut(200),
};

// checker-judgels <input> <jury-output> <contestant-output>, as Judgels runs
// a custom scorer: standard output's first line AC or WA, its second the
// feedback, which contestants may see, so it is the team's message; any
// exit status but 0 is an error, with the judge's message on standard
// error, where it is for every ruling.
constexpr Slot JudgelsSlots[] = {Slot::Input, Slot::Answer, Slot::Output};
constexpr Delivery JudgelsDeliveries[] = {
    Delivery()
        .On(When::OnVerdict)
        .Writes(Text::Fixed)
        .To(Channel::StandardOutput)
        .Fixed(FixedTexts().Accepted("AC\n").WrongAnswer("WA\n").PresentationError("WA\n").JudgeFailure("")),
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardOutput),
    Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

// checker-hoj <input> <user-output> <answer>, as HOJ runs spj: exit 100
// accepted, 101 presentation error, 102 wrong answer, 103 an error of the
// judging, each with the message on standard error, which contestants may
// see: the team's for a verdict, the judge's for a judge failure.
constexpr Slot HojSlots[] = {Slot::Input, Slot::Output, Slot::Answer};
constexpr Delivery HojDeliveries[] = {
    Delivery().On(When::OnVerdict).Writes(Text::TeamMessage).To(Channel::StandardError),
    Delivery().On(When::OnJudgeFailure).Writes(Text::JudgeMessage).To(Channel::StandardError),
};

}  // namespace protocol_rows

constexpr Protocol Protocols[] = {
    Protocol()
        .Name("checker-testlib")
        .Usage("usage: checker-testlib <input> <output> <answer> [<report-file> [-appes]]\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
               "-APPES is taken for -appes; --testset X and --group Y are dropped wherever they stand.\n"
               "Exit status: {accepted} accepted, {wrong answer} wrong answer, {presentation error} presentation error,"
               " {judge failure} judge failure.\n"
               "The message, after testlib's verdict word, goes to standard error, and to the\n"
               "report file if one is given; with -appes it is written there as XML.\n")
        .Arguments(ArgumentRule()
                       .Slots(protocol_rows::TestlibSlots)
                       .Required(3)
                       .MoreIgnored(false)
                       .DroppedOptions(protocol_rows::TestlibDroppedOptions))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(1).PresentationError(2).JudgeFailure(3))
        .Words(protocol_rows::TestlibWords)
        .Deliveries(protocol_rows::TestlibDeliveries),
    Protocol()
        .Name("checker-ejudge")
        .Usage("usage: checker-ejudge <input> <output> <answer> [<info> [<tgz-dir> <work-dir>]]\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line;\n"
               "the words after the answer are ignored. The answer comes only with use_corr = 1.\n"
               "Exit status: {accepted} accepted, {wrong answer} wrong answer, {presentation error} presentation error,"
               " {judge failure} judge failure.\n"
               "The message goes to standard error, its verdict, hour and line first.\n")
        .Arguments(ArgumentRule()
                       .Slots(protocol_rows::EjudgeSlots)
                       .Required(3)
                       .MoreIgnored(false)
                       .IfNoAnswer(protocol_rows::EjudgeWithoutAnswer))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(5).PresentationError(4).JudgeFailure(6))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::EjudgeDeliveries),
    Protocol()
        .Name("checker-clics")
        .Usage("usage: checker-clics <input> <answer> <feedback-dir> [flags...] < output\n"
               "Judges the output on standard input against the answer, letting an LF alone end a line;\n"
               "the default validator's flags are ignored, since the task has its own rule.\n"
               "Exit status: {accepted} accepted, {wrong answer} rejected, {judge failure} judge failure.\n"
               "The judge's message goes to <feedback-dir>/judgemessage.txt, and for a judge\n"
               "failure to judgeerror.txt and standard error as well; the team's, with no jury data,\n"
               "to teammessage.txt and judgementdetails.txt. judgement.txt gets accepted, or for a\n"
               "rejection Wrong Answer, or the NAME of --pc2-judgement NAME; a judge failure writes neither.\n")
        .Arguments(ArgumentRule()
                       .Slots(protocol_rows::ClicsSlots)
                       .Required(3)
                       .MoreIgnored(true)
                       .ForeignFlags(protocol_rows::DefaultValidatorFlags)
                       .RejectionNameOption(protocol_rows::ClicsRejectionNameOption))
        .ExitStatuses(Statuses().Accepted(42).WrongAnswer(43).PresentationError(43).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::ClicsDeliveries),
    Protocol()
        .Name("checker-cms")
        .Usage("usage: checker-cms <input> <answer> <output> [batch or outputonly]\n"
               "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
               "Standard output: 1.0 or 0.0; standard error: translate:success or translate:wrong,\n"
               "then ADMIN_MESSAGE: and the judge's message.\n"
               "A judge failure exits with status {judge failure} and its message on standard error.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::CmsSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(0).PresentationError(0).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::CmsDeliveries),
    Protocol()
        .Name("checker-sio2")
        .Usage(
            "usage: checker-sio2 <input> <output> <answer>\n"
            "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
            "Standard output: OK or WRONG, the contestants' comment, the score in percent (100 or 0).\n"
            "Exit status: {accepted} for a verdict; {judge failure} for a judge failure, with its message on standard"
            " error.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::SioSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(0).PresentationError(0).JudgeFailure(2))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::SioDeliveries),
    Protocol()
        .Name("checker-hustoj")
        .Usage(
            "usage: checker-hustoj <input> <answer> <output>\n"
            "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
            "Exit status: {accepted} accepted, {presentation error} presentation error, {wrong answer} otherwise.\n"
            "HUSTOJ has no status for a judge failure: it exits {judge failure} too, and its message, on both\n"
            "standard streams, starts with \"jury error\".\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::HustojSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(1).PresentationError(2).JudgeFailure(1))
        .Words(protocol_rows::HustojWords)
        .Deliveries(protocol_rows::HustojDeliveries),
    Protocol()
        .Name("checker-lemon")
        .Usage("usage: checker-lemon <input> <output> <answer> <full-score> <score-file> <message-file>\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
               "The score file gets the full score for an acceptance, 0 otherwise; the message file\n"
               "the contestants' message. Exit status: {accepted}, or {judge failure} for a judge failure.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::LemonSlots).Required(6).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(0).PresentationError(0).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::LemonDeliveries),
    Protocol()
        .Name("checker-syzoj")
        .Usage("usage: checker-syzoj   (no arguments; reads input, user_out and answer in the working folder)\n"
               "Judges user_out against answer, letting an LF alone end a line.\n"
               "Standard output: the score, 100 or 0; standard error: the contestants' message.\n"
               "Exit status: {accepted}, or {judge failure} for a judge failure, with its message on standard error.\n")
        .Arguments(ArgumentRule().Slots({}).Required(0).MoreIgnored(false).FilesInFolder(protocol_rows::SyzojFiles))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(0).PresentationError(0).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::SyzojDeliveries),
    Protocol()
        .Name("checker-dmoj")
        .Usage("usage: checker-dmoj <input> <output> <answer>\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
               "Exit status: {accepted} accepted, {wrong answer} rejected, {judge failure} judge failure.\n"
               "Standard output: the contestants' message, cut at 50 bytes, its verdict and hour first;\n"
               "standard error: the judge's message.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::DmojSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(1).PresentationError(1).JudgeFailure(2))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::DmojDeliveries),
    Protocol()
        .Name("checker-uoj")
        .Usage("usage: checker-uoj <input> <output> <answer>\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
               "Standard error: ok or points 0, then the message, cut at 100 bytes; UOJ reads no exit status\n"
               "and has none for a judge failure, whose message, scored 0, starts \"points 0 jury error\".\n"
               "Exit status: {accepted} accepted, {wrong answer} wrong answer, {presentation error} presentation error,"
               " {judge failure} judge failure.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::UojSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(1).PresentationError(2).JudgeFailure(3))
        .Words(protocol_rows::UojWords)
        .Deliveries(protocol_rows::UojDeliveries),
    Protocol()
        .Name("checker-boca")
        .Usage("usage: checker-boca <team-output> <jury-output> <input>\n"
               "Judges the team's output (first) against the jury's (second), letting an LF alone end a line.\n"
               "Exit status: {accepted} accepted, {presentation error} presentation error, {wrong answer} wrong answer,"
               " {judge failure} judge failure.\n"
               "The judge's message, its one line cut at 200 bytes, goes to standard error.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::BocaSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(4).WrongAnswer(6).PresentationError(5).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::BocaDeliveries),
    Protocol()
        .Name("checker-judgels")
        .Usage("usage: checker-judgels <input> <jury-output> <contestant-output>\n"
               "Judges the contestant's output (third) against the jury's (second), letting an LF alone end a line.\n"
               "Standard output: AC or WA, then the contestants' feedback; standard error: the judge's message.\n"
               "Exit status: {accepted} for a verdict; {judge failure} for a judge failure.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::JudgelsSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(0).WrongAnswer(0).PresentationError(0).JudgeFailure(1))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::JudgelsDeliveries),
    Protocol()
        .Name("checker-hoj")
        .Usage("usage: checker-hoj <input> <user-output> <answer>\n"
               "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
               "Exit status: {accepted} accepted, {presentation error} presentation error, {wrong answer} wrong answer,"
               " {judge failure} judge failure.\n"
               "The message goes to standard error: the contestants' for a verdict, the judge's for a judge failure.\n")
        .Arguments(ArgumentRule().Slots(protocol_rows::HojSlots).Required(3).MoreIgnored(false))
        .ExitStatuses(Statuses().Accepted(100).WrongAnswer(102).PresentationError(101).JudgeFailure(103))
        .Words(protocol_rows::PlainWords)
        .Deliveries(protocol_rows::HojDeliveries),
};

// The row of the program called `name`, looked for from row `at` on; a name
// without a row does not compile. One expression, as g++ 10 takes a throw in
// a constant expression only there.
constexpr const Protocol& ProtocolNamed(TextView name, std::size_t at = 0) {
  return at == sizeof Protocols / sizeof Protocols[0] ? throw "no protocol of that name"
         : Protocols[at].name == name                 ? Protocols[at]
                                                      : ProtocolNamed(name, at + 1);
}

}  // namespace protocols
}  // namespace kit
