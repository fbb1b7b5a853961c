#!/usr/bin/env node
// Validates model files against the glTF rules, and prints each error with its file and place.
// usage: node scripts/validate_models.js FILE...
// Exits 1 when any file has an error; warnings, notes and hints are counted and shown with --all.
"use strict";

const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

const severities = ["error", "warning", "note", "hint"];

async function validate(file, all) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
        uri: path.basename(file),
        maxIssues: 0,
        externalResourceFunction: (uri) =>
            fs.promises.readFile(path.resolve(path.dirname(file), decodeURIComponent(uri))),
    });
    const issues = report.issues;
    for (const message of issues.messages) {
        if (message.severity === 0 || all) {
            const place = message.pointer || (message.offset !== undefined ? "byte " + message.offset : "");
            console.log(`${file}: ${place}: ${severities[message.severity]} ${message.code}: ${message.message}`);
        }
    }
    return issues;
}

async function main() {
    const all = process.argv.includes("--all");
    const files = process.argv.slice(2).filter((argument) => argument !== "--all");
    let errors = 0;
    for (const file of files) {
        const issues = await validate(file, all);
        errors += issues.numErrors;
        if (all || issues.numErrors) {
            console.log(`${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings, ` +
                        `${issues.numInfos} notes, ${issues.numHints} hints`);
        }
    }
    console.log(`${files.length} model files, ${errors} errors`);
    process.exit(errors ? 1 : 0);
}

main().catch((error) => {
    console.error(String(error));
    process.exit(1);
});
