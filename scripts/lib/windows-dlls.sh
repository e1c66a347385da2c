# shellcheck shell=bash
# Sourced by windows-build.sh and windows-startup.sh: the DLLs a Windows
# program folder needs beside its programs.
#
#   windows_gather_dlls STAGE PREFIX FILE...
#
# Copies into STAGE every DLL that the FILEs (programs, modules, plugins) and
# the DLLs they bring import, found among PREFIX's libraries and the
# compiler's runtime; what is not found there is Windows' own.
windows_gather_dlls() {
  local stage=$1 prefix=$2
  shift 2
  local triple=x86_64-w64-mingw32
  local gcc_runtime
  gcc_runtime=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
  local search=("$prefix/bin" "$prefix/lib" "/usr/$triple/bin" "/usr/$triple/lib" "$gcc_runtime")
  local queue=("$@") file dll dir
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $($triple-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
      [ -e "$stage/$dll" ] && continue
      for dir in "${search[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage/"
          queue+=("$stage/$dll")
          break
        fi
      done
    done
  done
}
