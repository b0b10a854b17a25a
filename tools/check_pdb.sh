#!/usr/bin/env bash
# Checks the PDB shipped beside a Windows DLL, as a debugger or a crash
# symboliser would use it:
#   - the DLL's debug directory names the PDB by file name, and the PDB's
#     GUID and age are the ones recorded there (a PDB of another build of the
#     same DLL is refused by every debugger);
#   - the PDB has a procedure record for each named function;
#   - llvm-symbolizer turns an address inside the exported function into its
#     name, reading the PDB found from the DLL.
#
#   tools/check_pdb.sh DLL EXPORT [FUNCTION...]
# EXPORT is a function the DLL exports by that name; each FUNCTION (a fully
# qualified name, qz::GetClassObject) must be in the PDB too.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 DLL EXPORT [FUNCTION...]" >&2
  exit 2
fi
dll=$1 export_name=$2
shift 2
tool() {
  local name
  for name in "$1" "$1-14"; do
    command -v "$name" >/dev/null && { echo "$name"; return; }
  done
  echo "check_pdb.sh: $1 not found (Debian package llvm)" >&2
  exit 2
}
readobj=$(tool llvm-readobj) pdbutil=$(tool llvm-pdbutil) symbolizer=$(tool llvm-symbolizer)
fail() {
  echo "$dll: $*" >&2
  exit 1
}

debug_dir=$("$readobj" --coff-debug-directory "$dll")
pdb_name=$(awk '/PDBFileName:/ {print $2}' <<<"$debug_dir")
[ -n "$pdb_name" ] || fail "no CodeView record in the debug directory"
[ "$pdb_name" = "$(basename "$pdb_name")" ] || fail "the debug directory names the PDB by a path: $pdb_name"
pdb=$(dirname "$dll")/$pdb_name
[ -f "$pdb" ] || fail "$pdb_name is not beside the DLL"

# The debug directory holds the GUID as its 16 bytes; the PDB tool prints it
# in registry form, whose first three fields are little-endian numbers.
read -r -a b <<<"$(sed -n 's/.*PDBGUID: (\(.*\)).*/\1/p' <<<"$debug_dir")"
[ ${#b[@]} -eq 16 ] || fail "no GUID in the debug directory"
dll_guid="{${b[3]}${b[2]}${b[1]}${b[0]}-${b[5]}${b[4]}-${b[7]}${b[6]}-${b[8]}${b[9]}-${b[10]}${b[11]}${b[12]}${b[13]}${b[14]}${b[15]}}"
dll_age=$(awk '/PDBAge:/ {print $2}' <<<"$debug_dir")
summary=$("$pdbutil" dump --summary "$pdb")
pdb_guid=$(awk '$1 == "GUID:" {print $2}' <<<"$summary")
pdb_age=$(awk '$1 == "Age:" {print $2}' <<<"$summary")
[ "${dll_guid^^}" = "${pdb_guid^^}" ] || fail "GUID $dll_guid, but $pdb_name has $pdb_guid"
[ "$dll_age" = "$pdb_age" ] || fail "age $dll_age, but $pdb_name has $pdb_age"

procedures=$("$pdbutil" dump --symbols "$pdb" | sed -n 's/.*S_[GL]PROC32 .*`\(.*\)`$/\1/p' | sort -u)
for name in "$export_name" "$@"; do
  grep -qxF -- "$name" <<<"$procedures" || fail "$pdb_name has no procedure $name"
done

# An address a few bytes into the exported function, as a crash report
# gives it: the image base plus the function's address in the image.
base=$("$readobj" --file-headers "$dll" | awk '/ImageBase:/ {print $2}')
rva=$("$readobj" --coff-exports "$dll" | awk -v want="$export_name" '
  $1 == "Name:" {name = $2} $1 == "RVA:" && name == want {print $2; exit}')
[ -n "$rva" ] || fail "does not export $export_name"
address=$(printf '0x%x' $((base + rva + 1)))
symbolized=$("$symbolizer" --obj="$dll" "$address" | head -n 1)
[ "$symbolized" = "$export_name" ] || fail "llvm-symbolizer gives \"$symbolized\" for $address, expected $export_name"

echo "$dll: $pdb_name $pdb_guid age $pdb_age; $address is $export_name; $# more functions named"
