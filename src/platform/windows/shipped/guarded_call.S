// What fault_guard.cpp needs and GCC cannot say in C++.

// bool ZqGuardedCall(Guard* guard, void (*body)(Guard*)), which elsewhere would read
//   __try { body(guard); return true; } __except (ZqFilterFault(...)) { return false; }
// The filter finds `guard` in this frame, above the 32 bytes that belong to the callee.
        .text
        .globl  ZqGuardedCall
        .seh_proc ZqGuardedCall
ZqGuardedCall:
        sub     $40, %rsp
        .seh_stackalloc 40
        .seh_endprologue
        mov     %rcx, 32(%rsp)
.Ltry:
        call    *%rdx
        mov     $1, %eax
.Ltried:
        add     $40, %rsp
        ret
.Lexcept:
        xor     %eax, %eax
        jmp     .Ltried
        .seh_handler __C_specific_handler, @except
        .seh_handlerdata
        .long   1
        .rva    .Ltry, .Ltried, ZqFilterFault, .Lexcept
        .text
        .seh_endproc

// A faulting thread is resumed here, with a return address in rcx and the stack in any alignment.
// It calls ZqThrowFault so that the call seems to come from that address.
        .globl  ZqResumeAfterFault
ZqResumeAfterFault:
        push    %rcx
        .seh_proc AlignAndThrow
AlignAndThrow:
        push    %rbp
        .seh_pushreg %rbp
        mov     %rsp, %rbp
        .seh_setframe %rbp, 0
        .seh_endprologue
        and     $-16, %rsp
        sub     $32, %rsp
        call    ZqThrowFault
        ud2
        .seh_endproc
