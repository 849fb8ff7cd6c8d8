#pragma once
// Keys of the player-file scrambling. This is obfuscation, not protection: it keeps casual edits
// out of the player's files, and anyone holding the program can undo it. The values are fixed for
// good, since changing one makes every stored file unreadable. Never log or show them.
#include <cstddef>

namespace qvt::ut_fileKeys {

// Mixed into every scrambled file by ut_file itself.
inline constexpr char BUILTIN[] = "*u7;l=Sf4+dBAn{2O!b4Oiy";
inline constexpr int BUILTIN_LEN = 23;

// Caller key of the analytics counters, "user/fllr.dat".
inline constexpr char ANALYTICS[] =
    "p}56_-[j@h'G:}W+[W$C'821g+G$~-d-_q72Oc`p,HOOf#qWu5RKHM4t2@'I{VmB"
    "i@&tI{!@RG%Q8r>nWY0U5NH1-*#ffl87@)#+LRUwR*IDt02,e;x-atXD/V+64)B";
inline constexpr int ANALYTICS_LEN = 127;

// Caller key of the progress file "user/pfa.dat" and its safety copies.
inline constexpr char PROGRESS[] =
    "zVVGMf@ak%-zSQkRcCn;^&Za}>0d7HKDacnQ_`ja;+NB,O7=GQ`PSaB{f6'nU]K3"
    "/T<H'sPBSNMML[#P=Q&YUIRBV(|km7.-wvuqurWfyXC/X-a6Qu8K-EyYu7SLCw<:"
    "]/DX]k&J{Vhd]GB25|P`+X<DX4w!p~'_Xud55*6,Lb_!#(OC+hVq/F`o}^9@[([U"
    ">c|xJ^|Z#[dmFbAA.B&Rzeq!+;p*~6YQPK+U45]'Jw~^HMR=$$(njd3|Wgxd/R;";
inline constexpr int PROGRESS_LEN = 255;

// Caller key of the achievements file "user/arch.dat" and its safety copies.
inline constexpr char ACHIEVEMENTS[] =
    "a`A%@}ZU_(MSRk=1YW~TK9T.}uVGS5VJzjJ$s!,m9~>,!hko@t.WqO`EPMN8Ej(W"
    "UBcJhwD*;EH|Y}_ot-$j;Uct)P/nStac6v^KF0s*d6#Qf|*94zAh~02RDZGYA<Yl"
    "pod~;1Vn2g']w2e~x6CA6Z.G5$rnIK-kc,8h20TPhZP2FWNVhe,&TQY+N&6xeJ)O"
    "qjkKOqOmhZbh48bQ)^~Zybp7s[R=FcqsushTyDSvo04e^&T4^6H%,)nK5_R,wdZ";
inline constexpr int ACHIEVEMENTS_LEN = 255;

static_assert(sizeof(BUILTIN) - 1 == BUILTIN_LEN);
static_assert(sizeof(ANALYTICS) - 1 == ANALYTICS_LEN);
static_assert(sizeof(PROGRESS) - 1 == PROGRESS_LEN);
static_assert(sizeof(ACHIEVEMENTS) - 1 == ACHIEVEMENTS_LEN);

}  // namespace qvt::ut_fileKeys
