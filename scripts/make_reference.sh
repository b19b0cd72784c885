#!/usr/bin/env bash
# Writes docs/components.md, the component reference, from the types' reflection descriptions.
# Run it after adding or changing a component, asset or record type; a test fails until you do.
#
#   scripts/make_reference.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/build.sh ci --target velmora-reference >/dev/null
build/ci/tests/velmora-reference "$root" docs/components.md
echo "wrote docs/components.md"
