#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  clang libclang-rt-14-dev lld
  libgtest-dev libbenchmark-dev
  nlohmann-json3-dev librapidxml-dev libssl-dev
  libcurl4-openssl-dev libcpp-httplib-dev zlib1g-dev libminizip-dev libgoogle-gson-java
  libluajit-5.1-dev libtolua++5.1-dev
  openjdk-17-jdk-headless
  # Only the benchmarks use these: other JSON readers beside the reply road's figures.
  rapidjson-dev libsimdjson-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
