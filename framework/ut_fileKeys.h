#pragma once
// Keys, markers and check weights of the player files. This is obfuscation, not protection: it
// keeps casual edits out of the player's files, and anyone holding the program can undo it. The
// values are fixed for good, since changing one makes every stored file unreadable. Never log or show them.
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

// Marks a complete options file "user/options.dat" in its last four bytes.
inline constexpr int OPTIONS_END_MARKER = 0x4491d7e9;

// Weights of the progress file's checksum: level id, state, stars, best score, best bonus, play
// time, longest run, losses before the first win, wins, losses, then the record's index.
inline constexpr int PROGRESS_CHECKSUM_WEIGHTS[11] = {36, 14, 31, 3, 8, 25, 2, 20, 5, 36, 18};

// Weights of the achievements file's record checksum: list count, state, kind, id, target, count
// reached and the list's first number.
inline constexpr int ACHIEVEMENT_CHECKSUM_WEIGHTS[7] = {23, 7, 29, 11, 3, 17, 13};

// The economy store in "c/": two key pairs, each of a long and a short key whose closing zero
// byte takes part. The user pair scrambles "c/u.u", the store pair "c/s.s" and the card files.
inline constexpr char ECONOMY_USER_FIRST[] =
    "#3^Xs|vOcrI&BE#L^:zGU[8B7+55Q`o-(F#o2xbCLn/JJgjawF/I1S>+chC8Fagy"
    "VHxM,QHle#Mv,eTF_&GYQ>NChmiAaL{c_5QR}p#JOs=/-[O,RKy7{QkEr-Y^`.z."
    "N`=a)bjas8(^]vroU=tSoFAs|W8s&{}g*Im]BW^w_uiYKhHzz;bzy<xO28;rDCAl"
    "-+hO'!@Y%ZcKaQ!ys#<*b`:A_1c*Om,eBrv)LshSXQ[|xC";
inline constexpr char ECONOMY_USER_SECOND[] =
    "<kzQbC,4&W~Ia5r>JPQRbVtUq'&2,2=-CzMn+`up>*j;^pC5Yf9(rgyN+Y6.M_Hb"
    "OT2~U.*w7*dN~[8Xi+]sy->w";
inline constexpr char ECONOMY_STORE_FIRST[] =
    "B)(}T0V=7{Gr_U2s-wkL$o]eOKU%Gh}]N2p2{lDH@#9.t_FB^t<xB_Lf_U7(u1*A"
    "I)1:Lprlmh1KcE=*Y_xxx4x->&HE598bli}$-1O,Q[Z59MRVOFO#$[0.%-Y)xx>;"
    "@FD(ErIYWIc[/G5~dY:z8j42Hs41Qlc@^f<A#wB<[}%9]`WeZ_RU99QLxfqqH^8n"
    "vn52>f;25@uU_AUt%(Gl~@Q._zgVr&vY*@GF&oWPO0-r6q";
inline constexpr char ECONOMY_STORE_SECOND[] =
    "0>aa7^*TUbL[^{*UY:ozbzHq-)'ibmqQH=4tw5OK%w|$Yo;+bUH0QUAW&,&DL=[-"
    "|Y(MyghUX<5_BD<4A6,iIAxJ";
inline constexpr int ECONOMY_FIRST_LEN = 239;   // with the zero byte
inline constexpr int ECONOMY_SECOND_LEN = 89;   // with the zero byte

// The fixed signature the start-up check puts into the economy's user record.
inline constexpr unsigned char ECONOMY_SIGNATURE[32] = {
    0x24, 0x76, 0xff, 0x1c, 0x35, 0xea, 0xff, 0x70, 0xc0, 0x1e, 0xf2, 0x22, 0xdd, 0xd2, 0x5b, 0x20,
    0x63, 0x48, 0x8b, 0x22, 0xb4, 0x88, 0xba, 0xeb, 0x37, 0x10, 0xb6, 0x7f, 0x9d, 0x23, 0xa8, 0x45};

static_assert(sizeof(BUILTIN) - 1 == BUILTIN_LEN);
static_assert(sizeof(ANALYTICS) - 1 == ANALYTICS_LEN);
static_assert(sizeof(PROGRESS) - 1 == PROGRESS_LEN);
static_assert(sizeof(ACHIEVEMENTS) - 1 == ACHIEVEMENTS_LEN);
static_assert(sizeof(ECONOMY_USER_FIRST) == ECONOMY_FIRST_LEN && sizeof(ECONOMY_STORE_FIRST) == ECONOMY_FIRST_LEN);
static_assert(sizeof(ECONOMY_USER_SECOND) == ECONOMY_SECOND_LEN && sizeof(ECONOMY_STORE_SECOND) == ECONOMY_SECOND_LEN);

}  // namespace qvt::ut_fileKeys
